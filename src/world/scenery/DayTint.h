#pragma once

#include "platform/graphics/Ramp.h"
#include "platform/objects/Component.h"

namespace tumble {

class SpriteView;

// The part of the day that has passed, from 0 at midnight to 1 at the next.
float DayFraction();

// Colours its object's sprite by the hour: the glow of dusk, a lamp that is lit at night.
class DayTint : public Component {
public:
    static void Describe(TypeBuilder<DayTint>& aType);

    // From midnight to midnight.
    Gradient m_Colors;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<SpriteView> m_View;
};

} // namespace tumble
