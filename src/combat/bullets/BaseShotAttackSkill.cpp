/*
 * Moves a bullet along its direction at each physics step and stops it once it is past its range.
 * The bullet has to be in place before OnStartBullet, which takes its position as the point from
 * which the flight is measured.
 */
#include "combat/bullets/BaseShotAttackSkill.h"

#include "platform/graphics/ParticleEmitter.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Body.h"

namespace tumble {

void BaseShotAttackSkill::Describe(TypeBuilder<BaseShotAttackSkill>& aType)
{
    aType.Base<ParticleBulletControl>();
}

void BaseShotAttackSkill::OnStartBullet()
{
    ParticleBulletControl::OnStartBullet();
    m_vStartPoint = GetEntity().GetPosition();
}

void BaseShotAttackSkill::OnPhysicsStep()
{
    ParticleBulletControl::OnPhysicsStep();
    const Ref<ParticleEmitter> lOwn = GetComponent<ParticleEmitter>();
    if (!HasStopped() && (!lOwn || lOwn->IsPlaying())) {
        MovingUpdate();
    }
}

bool BaseShotAttackSkill::MeasureFlight(float aX)
{
    m_fStartToBulletDistance = std::abs(m_vStartPoint.x - aX);
    return m_fStartToBulletDistance > m_fRange;
}

void BaseShotAttackSkill::MovingUpdate()
{
    // Without speed the range is not measured either, so it does not end such a flight.
    if (m_fMoveSpeed == 0) {
        return;
    }
    const Vec2 lVelocity = m_vNormlizedDir * m_fMoveSpeed;
    // A body that moves by its velocity is drawn between its steps, so the flight does not judder.
    if (const Ref<Body> lBody = GetComponent<Body>()) {
        // Only x is set; y stays as the body has it, so a fall goes on undisturbed.
        lBody->SetVelocity({lVelocity.x, lBody->GetVelocity().y});
    } else {
        GetEntity().SetPosition(Vec2(GetEntity().GetPosition()) + lVelocity * Time::kPhysicsStep);
    }
    if (MeasureFlight(GetEntity().GetPosition().x)) {
        StopAndDelete();
    }
}

} // namespace tumble
