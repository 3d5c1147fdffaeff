/*
 * Registers the icon's kind with the type builder under its field name.
 */
#include "ui/hud/ReadyIconControl.h"

#include "platform/objects/TypeBuilder.h"

namespace tumble {

void ReadyIconControl::Describe(TypeBuilder<ReadyIconControl>& aType)
{
    aType.Field("m_eReadyIcon", &ReadyIconControl::m_eReadyIcon);
}

} // namespace tumble
