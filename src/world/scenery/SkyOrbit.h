#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// Carries the sun or the moon once a day round its parent, rising on the left.
class SkyOrbit : public Component {
public:
    static void Describe(TypeBuilder<SkyOrbit>& aType);

    Vec2 m_vRadius{1, 1};
    // When it stands highest.
    float m_fPeakHour = 12;

private:
    void OnLateFrame() override;
};

} // namespace tumble
