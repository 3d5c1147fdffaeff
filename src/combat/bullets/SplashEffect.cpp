/*
 * Deals the damage of a splash bullet to the actors that enter the trigger of its hit effect.
 * BeginExplosion must run before the effect is switched on: it names the bullet whose power, side
 * and shooter are used, and empties the list that keeps an actor from being hurt twice.
 */
#include "combat/bullets/SplashEffect.h"

#include "actors/people/NpcPlayer.h"
#include "combat/bullets/ParticleBulletControl.h"
#include "core/Saturating.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/physics/Collider.h"

namespace tumble {

void SplashEffect::BeginExplosion(ParticleBulletControl& aOwner)
{
    m_ParticleBulletControll = aOwner;
    m_listHitObjects.clear();
    if (GetEntity().GetChildCount() > 0) {
        m_SubParticleObject = GetEntity().GetChild(0)->GetComponent<ParticleEmitter>();
    }
}

void SplashEffect::OnTriggerBegin(Collider& aOther)
{
    CollidingProcess(aOther.GetEntity());
}

int SplashEffect::CollidingProcess(Entity& aObject)
{
    const Ref<BaseObject> lTarget = aObject.GetComponentAbove<BaseObject>();
    // An actor is listed before its side is compared, so one of the bullet's own side is looked at
    // once and then skipped as well.
    if (!lTarget || !AddOnce(m_listHitObjects, lTarget->GetEntity()) || !m_ParticleBulletControll ||
        lTarget->m_nPactNumber == m_ParticleBulletControll->m_nPactNumber) {
        return 0;
    }
    const ParticleBulletControl& lBullet = *m_ParticleBulletControll;
    int lDamege = 0;
    if (lTarget->GetState() == eOBJECT_STATE::GUARD) {
        lBullet.StrikeGuard(*lTarget);
    } else {
        lDamege = SaturatingSubtract(lBullet.GetAtkPower(), lTarget->ResultEquipmentsDef());
        // The push is the bullet's own, away from the shooter and not from the middle of the
        // blast, so actors on both sides of it are thrown the same way.
        lTarget->HitBack(lBullet.GetKnockBackPowerFromBullet());
        lTarget->DoDamege(lDamege);
    }
    lTarget->SetLastAttackMeObject(lBullet.m_UsingObject);
    if (lTarget.As<NpcPlayer>()) {
        lTarget->SetTarget(lBullet.m_UsingObject);
    }
    lBullet.HitingEffect(lTarget, lDamege);
    return lDamege;
}

} // namespace tumble
