#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// Makes scenery look distant by moving it part of the way with the camera. The object is where its file puts it
// whenever the camera is straight in front of it and at eye level.
class ParallaxLayer : public Component {
public:
    static void Describe(TypeBuilder<ParallaxLayer>& aType);

    Vec2 GetPlace(Vec2 aHome, Vec2 aCamera) const;

    // On each axis, from 0 (part of the field) to 1 (fixed in the view).
    Vec2 m_vFollow{0, 0};
    // The distance after which it comes round again, sideways and upward; 0 is never.
    Vec2 m_vPeriod{0, 0};
    // Its own sideways speed.
    float m_fDrift = 0;
    // At first the camera's height while the player stands on the road.
    float m_fEyeLevel = 0.83F;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Vec2 m_vHome{0, 0};
};

} // namespace tumble
