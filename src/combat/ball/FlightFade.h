#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class UiGroup;

// Lets a piece of the HUD that is of no use during a flight grow faint, since the ground and the people who are
// struck come into the picture from behind it.
class FlightFade final : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<UiGroup> m_Group;
};

} // namespace tumble
