/*
 * Takes a bullet from its start through its stop and back to its pool, so that the same object can
 * fly again. OnStartBullet undoes what the last stop left behind: colliders off, a static body, a
 * hidden look and a visible hit effect. StopAndDelete halts the bullet where it is, plays the
 * effect and schedules BackToObject. A flight counter ties such delayed calls to the flight that
 * made them, because the bullet may be in use again when they come due.
 */
#include "combat/bullets/ParticleBulletControl.h"

#include "actors/BaseObject.h"
#include "combat/bullets/SplashEffect.h"
#include "core/CommonGameEngine.h"
#include "core/audio/FxManager.h"
#include "core/resources/ObjectPooler.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/graphics/TrailView.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Body.h"

namespace tumble {

void ParticleBulletControl::Describe(TypeBuilder<ParticleBulletControl>& aType)
{
    aType.Base<CommonBulletControl>()
        .Field("m_HitedParticle", &ParticleBulletControl::m_HitedParticle)
        .Field("m_eHitedSound", &ParticleBulletControl::m_eHitedSound)
        .Field("m_Look", &ParticleBulletControl::m_Look);
}

void ParticleBulletControl::BeginFlight()
{
    // A new number makes the calls of earlier flights void: one made in flight 3 finds 4 here and
    // does nothing.
    ++m_nFlight;
    m_bStopped = false;
    ForgetHits();
    if (const Ref<TrailView> lTrail = GetComponent<TrailView>()) {
        lTrail->Clear();
    }
}

void ParticleBulletControl::CallInThisFlight(std::function<void()> aCall, float aSeconds)
{
    CommonGameEngine::Instance().CallAfterSec(
        [lSelf = Ref(this), lFlight = m_nFlight, lCall = std::move(aCall)] {
            // The reference is tested first, as the bullet may have been destroyed during the
            // wait.
            if (lSelf && lSelf->m_nFlight == lFlight) {
                lCall();
            }
        },
        aSeconds);
}

void ParticleBulletControl::OnStartBullet()
{
    BeginFlight();
    CommonBulletControl::OnStartBullet();
    SetEnableColliders(true);
    if (const Ref<Body> lBody = GetComponent<Body>()) {
        // Gives back the kind that StopAndDelete replaced by STATIC, and empties the store for the
        // next stop. On a first flight the store is empty and the body keeps its own kind.
        lBody->SetKind(std::exchange(m_eKindBeforeStop, std::nullopt).value_or(lBody->GetKind()));
        lBody->SetVelocity({0, 0});
    }
    // An effect played at an earlier stop has become a child of the bullet and would show in this
    // flight. One that lies elsewhere is left alone.
    if (m_HitedParticle && m_HitedParticle->GetEntity().IsWithin(GetEntity())) {
        m_HitedParticle->GetEntity().SetActive(false);
    }
    if (m_Look) {
        m_Look->SetActive(true);
        // The direction must be set by now. Flying left, -1, gives a scale of 1 as drawn; flying
        // right gives -1, which mirrors it.
        m_Look->SetLocalScale(Vec2(-m_vNormlizedDir.x, 1));
    }
    if (const Ref<ParticleEmitter> lOwn = GetComponent<ParticleEmitter>()) {
        lOwn->Play();
    }
}

void ParticleBulletControl::SetHitEffect(ParticleEmitter& aEffect, eFX_SOUND_CLIP aSound)
{
    m_HitedParticle = aEffect;
    m_eHitedSound = aSound;
    aEffect.GetEntity().SetActive(false);
}

void ParticleBulletControl::OnContactBegin(const Contact& aContact)
{
    // The step that stopped it may have brought more contacts.
    if (!m_bStopped) {
        CollisionProcess(aContact);
    }
}

int ParticleBulletControl::CollidingProcess(Entity& aObject)
{
    int lDamege = 0;
    // A splash bullet only stops here; its hit effect, started by that stop, deals the damage.
    if (!m_bSplash) {
        lDamege = CommonBulletControl::CollidingProcess(aObject);
        const Ref<BaseObject> lTarget = aObject.GetComponent<BaseObject>();
        if (lTarget && lTarget->m_nPactNumber != m_nPactNumber) {
            HitingEffect(lTarget, lDamege);
        }
    }
    // Whatever CollisionProcess passes on stops the bullet, ground included. A laser goes on and
    // has to end itself.
    if (m_eHitingType != eHITING_TYPE::LASER) {
        StopAndDelete();
    }
    return lDamege;
}

void ParticleBulletControl::HitingEffect(Ref<BaseObject> aBaseObject, int aDamage) const
{
    if (!aBaseObject) {
        return;
    }
    switch (m_eHitingType) {
    case eHITING_TYPE::NORMAL:
    case eHITING_TYPE::LASER:
        // Only blood is held back by a guard; the burns and the drain reach a guarding actor too,
        // the drain with the damage that got through.
        if (aBaseObject->GetState() != eOBJECT_STATE::GUARD) {
            aBaseObject->DoBlood();
        }
        break;
    case eHITING_TYPE::FIRE:
        aBaseObject->DoBurn();
        break;
    case eHITING_TYPE::DARK_FIRE:
        aBaseObject->DoDarkBurn();
        break;
    case eHITING_TYPE::DRAIN:
        aBaseObject->DoDark(m_UsingObject, aDamage);
        break;
    default:
        break;
    }
}

void ParticleBulletControl::MarkStopped()
{
    m_bStopped = true;
    SetEnableColliders(false);
}

float ParticleBulletControl::GetTrailTime() const
{
    const Ref<TrailView> lTrail = GetComponent<TrailView>();
    return lTrail ? lTrail->time : 0;
}

void ParticleBulletControl::StopAndDelete()
{
    MarkStopped();
    if (const Ref<Body> lBody = GetComponent<Body>()) {
        // A second stop in the same flight finds the body already STATIC; keeping the first stored
        // value saves the real kind from being overwritten.
        m_eKindBeforeStop = m_eKindBeforeStop.value_or(lBody->GetKind());
        lBody->SetVelocity({0, 0});
        lBody->SetKind(BodyKind::STATIC);
    }
    if (m_Look) {
        m_Look->SetActive(false);
    }
    const Ref<ParticleEmitter> lOwn = GetComponent<ParticleEmitter>();
    if (lOwn) {
        lOwn->Stop();
        PlayHitEffect();
    }
    // The wait lets the bullet's own particles run out or, if it has none, its trail. With neither
    // it is zero seconds.
    CallInThisFlight([this] { BackToObject(); }, lOwn ? lOwn->duration : GetTrailTime());
}

void ParticleBulletControl::PlayHitEffect()
{
    if (!m_HitedParticle) {
        return;
    }
    Entity& lEffect = m_HitedParticle->GetEntity();
    lEffect.SetParent(GetEntity(), false);
    lEffect.SetLocalPosition(Vec3(0));
    // The splash needs its owner and an empty hit list before the effect is switched on, since its
    // trigger can meet actors from then on.
    if (const Ref<SplashEffect> lSplash = lEffect.GetComponent<SplashEffect>()) {
        lSplash->BeginExplosion(*this);
    }
    lEffect.SetActive(true);
    m_HitedParticle->Play();
    FxManager::Instance().FxPlay(m_eHitedSound);
}

void ParticleBulletControl::OnPhysicsStep()
{
    // The effect is a child of the bullet and would vanish with it, so the bullet is not switched
    // off while the effect still plays.
    if (!m_HitedParticle || m_HitedParticle->IsStopped()) {
        DeleteCheck();
    }
}

void ParticleBulletControl::DeleteCheck()
{
    const Ref<ParticleEmitter> lOwn = GetComponent<ParticleEmitter>();
    if (lOwn && lOwn->IsStopped()) {
        GetEntity().SetActive(false);
    }
}

void ParticleBulletControl::BackToObject()
{
    // A bullet that starts itself was made for one flight and belongs to no pool.
    if (m_bStartsItself) {
        GetEntity().Destroy();
    } else {
        ObjectPooler::Instance().BackToThePool(ObjectPooler::GetPoolTag(GetEntity()), GetEntity());
    }
}

} // namespace tumble
