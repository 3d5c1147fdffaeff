#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// The idle motion of scenery: a tree in the wind, a boat on the swell, a turning wheel. Neighbours move out of step.
class Sway : public Component {
public:
    static void Describe(TypeBuilder<Sway>& aType);

    // How far it rocks to each side and bobs up and down, and how long both take.
    float m_fDegrees = 0;
    float m_fLift = 0;
    float m_fSeconds = 4;
    // Degrees a second.
    float m_fSpin = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec2 m_vRest{0, 0};
    float m_fPhase = 0;
    float m_fTurned = 0;
};

} // namespace tumble
