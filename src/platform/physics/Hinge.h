#pragma once

#include "platform/objects/Component.h"

#include <optional>

class b2Joint;

namespace tumble {

class Body;

// Pins the body of its object to the nearest simulated body above, so that it can only turn about one point. The two
// never collide with each other. It holds whenever it is enabled and both bodies are simulated.
class Hinge final : public Component {
public:
    static void Describe(TypeBuilder<Hinge>& aType);

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void Connect();
    void Disconnect();

    Vec2 m_vAnchor;
    // The least and the greatest local rotation.
    std::optional<Vec2> m_Limits;
    // The torque with which it resists turning.
    float m_fFriction = 0.02F;

    b2Joint* m_Native = nullptr;
};

} // namespace tumble
