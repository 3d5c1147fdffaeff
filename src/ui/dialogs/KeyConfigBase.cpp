/*
 * Closes the key list by asking UiObjectUtility to close the last screen, through a method
 * registered by name.
 */
#include "ui/dialogs/KeyConfigBase.h"

#include "platform/objects/TypeBuilder.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

void KeyConfigBase::Describe(TypeBuilder<KeyConfigBase>& aType)
{
    aType.Base<UIAutoLinkBase>().Method("OnClose", &KeyConfigBase::OnClose);
}

void KeyConfigBase::OnClose()
{
    UiObjectUtility::Instance().CloseLastUI();
}

} // namespace tumble
