/*
 * Holds two bodies together with a Box2D revolute joint. Enabling a hinge only registers it with
 * the Simulation, which calls Connect in every step, so the joint appears in the first step that
 * finds both bodies simulated. Disabling it or changing its parent destroys the joint, and after a
 * change of parent the next step looks for the body above anew.
 */
#include "platform/physics/Hinge.h"

#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Body.h"
#include "platform/physics/Simulation.h"

namespace tumble {

void Hinge::Describe(TypeBuilder<Hinge>& aType)
{
    aType.Field("anchor", &Hinge::m_vAnchor).Field("limits", &Hinge::m_Limits).Field("friction", &Hinge::m_fFriction);
}

void Hinge::OnEnable()
{
    Simulation::Get().Add(*this);
}

void Hinge::OnDisable()
{
    Disconnect();
    Simulation::Get().Remove(*this);
}

void Hinge::OnParentChanged()
{
    Disconnect();
}

void Hinge::Connect()
{
    if (m_Native) {
        return;
    }
    const Entity& lEntity = GetEntity();
    const Body* lOwn = lEntity.FindComponent<Body>();
    const Body* lAbove = lOwn && lOwn->m_Native ? Body::FindSimulated(lEntity.GetParent().Get()) : nullptr;
    if (!lAbove) {
        return;
    }
    const Vec2 lAnchor = lEntity.GetWorldMatrix().Point(m_vAnchor);
    const auto lAnchorOn = [&](const Body& aBody) {
        // Turns the offset back into the body's own axes: for a body at 90 degrees, a world offset
        // of (0, 1) becomes (1, 0).
        return b2MulT(b2Rot(aBody.m_Shown.radians), ToNative(lAnchor - aBody.m_Shown.position));
    };
    // Under a mirrored parent a local turn to the left is one to the right in the world.
    const float lRadiansPerLocalDegree =
        lEntity.GetParent()->GetWorldMatrix().Determinant() < 0 ? -kRadiansPerDegree : kRadiansPerDegree;
    const float lAngle = WrapDegrees(lEntity.GetLocalRotation()) * lRadiansPerLocalDegree;

    b2RevoluteJointDef lDefinition;
    lDefinition.bodyA = lAbove->m_Native;
    lDefinition.bodyB = lOwn->m_Native;
    lDefinition.localAnchorA = lAnchorOn(*lAbove);
    lDefinition.localAnchorB = lAnchorOn(*lOwn);
    // Makes the joint's angle equal to the local rotation, which is what the limits are measured
    // in. With bodies at 50 and 10 degrees and a local rotation of 30, the reference is 10 and the
    // joint starts at 30.
    lDefinition.referenceAngle = lOwn->m_Native->GetAngle() - lAbove->m_Native->GetAngle() - lAngle;
    // The motor's target speed stays at its default of zero, so it acts as a brake of limited
    // torque.
    lDefinition.enableMotor = m_fFriction > 0;
    lDefinition.maxMotorTorque = m_fFriction;
    if (m_Limits) {
        // A pose beyond the limits widens them; the joint would otherwise fling the limb back.
        const Vec2 lLimits = *m_Limits * lRadiansPerLocalDegree;
        lDefinition.enableLimit = true;
        // A mirrored parent turns limits of -10 and 45 into 10 and -45, and Box2D needs the lower
        // one first.
        lDefinition.lowerAngle = std::min({lLimits.x, lLimits.y, lAngle});
        lDefinition.upperAngle = std::max({lLimits.x, lLimits.y, lAngle});
    }
    m_Native = Simulation::Get().GetNative().CreateJoint(&lDefinition);
}

void Hinge::Disconnect()
{
    if (m_Native) {
        Simulation::Get().GetNative().DestroyJoint(std::exchange(m_Native, nullptr));
    }
}

} // namespace tumble
