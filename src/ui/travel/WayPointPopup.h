#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// Marks the frame of the way-point list and names its pieces. The list itself is WayPointsBase.
class WayPointPopup : public Component {
public:
    static void Describe(TypeBuilder<WayPointPopup>& aType);

    void GoSelectedWayPoint(bool /*aWorldMap*/) {}

    Ref<Entity> m_Contents;
    Ref<Entity> m_TitleText;
    Ref<Entity> m_WayPointPopupBase;
    bool m_bWolrdMap = false;
};

} // namespace tumble
