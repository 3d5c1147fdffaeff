#pragma once

#include "platform/objects/Component.h"

class b2Body;

namespace tumble {

enum class BodyKind { DYNAMIC, KINEMATIC, STATIC };

// Lets the physics move an object, with all the colliders on and below it. A disabled body is not simulated and
// costs nothing. Setting the object's position or rotation puts the body there. See docs/content/physics.md.
class Body final : public Component {
public:
    static void Describe(TypeBuilder<Body>& aType);

    BodyKind GetKind() const { return m_eKind; }
    void SetKind(BodyKind aKind);
    float GetMass() const { return m_fMass; }
    void SetMass(float aMass);
    float GetGravityScale() const { return m_fGravityScale; }
    void SetGravityScale(float aScale);
    float GetLinearDrag() const { return m_fLinearDrag; }
    void SetLinearDrag(float aDrag);
    float GetAngularDrag() const { return m_fAngularDrag; }
    void SetAngularDrag(float aDrag);
    bool HasFixedRotation() const { return m_bFixedRotation; }
    void SetFixedRotation(bool aFixed);
    bool IsContinuous() const { return m_bContinuous; }
    void SetContinuous(bool aContinuous);

    // Resting or moving along level ground, the vertical speed is exactly 0. Values that are no numbers are ignored.
    Vec2 GetVelocity() const;
    void SetVelocity(Vec2 aVelocity);
    // As the last physics step began: what carried the body into the touches that the step reports, before they
    // pushed it back. Zero while it slept.
    Vec2 GetVelocityBeforeStep() const { return m_vVelocityBeforeStep; }
    // Degrees a second, counter-clockwise.
    float GetAngularVelocity() const;
    void SetAngularVelocity(float aDegrees);
    // Both act during the next step, whenever they are added.
    void AddForce(Vec2 aForce);
    void AddTorque(float aTorque);

    bool IsAwake() const;

    // The nearest simulated body on or above the object; null without one.
    static Body* FindSimulated(const Entity* aEntity);

private:
    friend class Collider;
    friend class Hinge;
    friend class Simulation;
    friend class Touches;

    struct Pose {
        Vec2 position;
        float radians = 0;

        bool IsFinite() const { return std::isfinite(position.x + position.y + radians); }
        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    template <class T>
    void ChangeSetting(T& aSetting, T aValue);
    void ApplySettings();
    void ApplyMass();
    Pose ReadEntityPose() const;
    bool IsSupported() const;
    // Takes over a place that the game gave the object.
    void FollowEntity();
    void PrepareStep();
    void RecordStep();
    // Puts the object between the poses of the last two steps.
    void Show(float aFraction);

    BodyKind m_eKind = BodyKind::DYNAMIC;
    float m_fMass = 1;
    float m_fGravityScale = 1;
    float m_fLinearDrag = 0;
    float m_fAngularDrag = 0.05F;
    bool m_bFixedRotation = false;
    bool m_bContinuous = false;

    b2Body* m_Native = nullptr;
    // Kept while the body is not simulated.
    Vec2 m_vKeptVelocity;
    float m_fKeptAngularVelocity = 0;

    Pose m_Previous;
    Pose m_Current;
    // What the object was last given, and what it then read: a difference from the latter is the game's doing.
    Pose m_Given;
    Pose m_Shown;
    Affine m_ShownMatrix;
    Vec2 m_vScale{1, 1};
    std::uint32_t m_nScaleVersion = 0;
    float m_fSpeedBeforeStep = 0;
    Vec2 m_vVelocityBeforeStep;
    int m_nDepth = 0;
    bool m_bMassStale = false;
    bool m_bReshaped = false;
};

} // namespace tumble
