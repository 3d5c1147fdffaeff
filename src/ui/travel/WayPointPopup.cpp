/*
 * Binds the frame's objects and its world-map flag to the names under which they are described,
 * and runs no logic of its own.
 */
#include "ui/travel/WayPointPopup.h"

#include "platform/objects/TypeBuilder.h"

namespace tumble {

void WayPointPopup::Describe(TypeBuilder<WayPointPopup>& aType)
{
    aType.Field("m_Contents", &WayPointPopup::m_Contents)
        .Field("m_TitleText", &WayPointPopup::m_TitleText)
        .Field("m_WayPointPopupBase", &WayPointPopup::m_WayPointPopupBase)
        .Field("m_bWolrdMap", &WayPointPopup::m_bWolrdMap);
}

} // namespace tumble
