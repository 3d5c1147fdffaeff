/*
 * Collects the screen's fields through TypeInfo and has AutoLinkUtil link them.
 */
#include "core/UIAutoLinkBase.h"

#include "core/AutoLinkUtil.h"

namespace tumble {

void UIAutoLinkBase::OnCreate()
{
    AutoLinkUtil::LinkGameObjectToMember(TypeInfo::BindFields(*this), GetEntity());
}

} // namespace tumble
