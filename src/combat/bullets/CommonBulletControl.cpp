/*
 * Turns a contact into a blow. CollisionProcess finds the actor that was touched, lets it through
 * once in a flight and hands it to the virtual CollidingProcess, which skips the bullet's own side
 * and then either strikes the guard or deals damage. The shooter, set before the start, supplies
 * the side, the direction of flight and the way the knock-back points; a bullet without one keeps
 * the direction it was given.
 */
#include "combat/bullets/CommonBulletControl.h"

#include "actors/people/NpcPlayer.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/Saturating.h"
#include "core/audio/FxSoundClip.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Contact.h"

namespace tumble {
namespace {

Ref<HandEquipControl> GuardingHand(BaseObject& aActor)
{
    const auto* lCharacter = dynamic_cast<const CharacterObject*>(&aActor);
    return lCharacter ? lCharacter->GetLeftHandControl() : nullptr;
}

void SortBehind(Ref<SpriteView> aView, Ref<HandEquipControl> aHand)
{
    // The bullet goes one order below the guarding hand: with the hand at 7 it gets 6. If either
    // has no view, the order stays as it was.
    if (aView && aHand && aHand->GetView()) {
        aView->SetOrder(aHand->GetView()->GetOrder() - 1);
    }
}

} // namespace

void CommonBulletControl::Describe(TypeBuilder<CommonBulletControl>& aType)
{
    using Self = CommonBulletControl;
    aType.Field("m_eHitingType", &Self::m_eHitingType)
        .Field("m_nAtkPower", &Self::m_nAtkPower)
        .Field("m_fKnockBackPower", &Self::m_fKnockBackPower)
        .Field("m_fMoveSpeed", &Self::m_fMoveSpeed)
        .Field("m_fRange", &Self::m_fRange)
        .Field("m_bSplash", &Self::m_bSplash)
        .Field("m_bStartsItself", &Self::m_bStartsItself);
}

void CommonBulletControl::OnFirstFrame()
{
    if (m_bStartsItself) {
        if (m_UsingObject) {
            BelongTo(*m_UsingObject);
        }
        OnStartBullet();
    }
}

// The side is copied here, so a shooter that changes its pact later does not change that of a
// bullet already launched.
void CommonBulletControl::BelongTo(BaseObject& aShooter)
{
    SetPactNumber(aShooter.m_nPactNumber);
    m_UsingObject = aShooter;
    aShooter.IgnoreCollision(GetEntity());
}

void CommonBulletControl::ForgetHits()
{
    m_listHitObjects.clear();
    m_bFirstContact = false;
}

void CommonBulletControl::OnStartBullet()
{
    ForgetHits();
    if (m_UsingObject) {
        // GetDir is positive for an actor that faces left, hence the minus: a direction of 1 gives
        // a flight along -1.
        m_vNormlizedDir = {-m_UsingObject->GetDir(), 0};
    }
}

void CommonBulletControl::SetKnockBackPower(float aWeight)
{
    // The weight is converted before it is stored, so GetKnockBackPower need not answer the number
    // that was passed in. A value set straight on the field is used as it is.
    m_fKnockBackPower = CommonGameEngine::GetKnockBackWeight(aWeight);
}

float CommonBulletControl::GetKnockBackPowerFromBullet() const
{
    if (!m_UsingObject) {
        return m_fKnockBackPower * m_vNormlizedDir.x;
    }
    // The side on which the bullet is decides the sign: with the shooter at x 3, the bullet at 1
    // and a power of 0.5, the answer is -0.5. At equal x the shooter's facing decides.
    const float lAway = GetEntity().GetPosition().x - m_UsingObject->GetEntity().GetPosition().x;
    const bool lToTheRight = lAway != 0 ? lAway > 0 : m_UsingObject->GetDir() < 0;
    return lToTheRight ? m_fKnockBackPower : -m_fKnockBackPower;
}

void CommonBulletControl::SetEnableColliders(bool aEnable)
{
    for (const Ref<Collider>& lCollider : GetEntity().GetComponents<Collider>()) {
        lCollider->SetEnabled(aEnable);
    }
}

void CommonBulletControl::CollisionProcess(const Contact& aContact)
{
    m_vContactPoint = aContact.point;
    Entity& lTouched = aContact.other.GetEntity();
    // The search goes up through the parents, so an actor with several colliders is one entry in
    // the hit list. Ground is not listed and is passed on at each contact.
    const Ref<BaseObject> lActor = lTouched.GetComponentAbove<BaseObject>();
    if (lActor && CommonGameEngine::IsCanAttack(lActor->GetEntity())) {
        if (AddOnce(m_listHitObjects, lActor->GetEntity())) {
            CollidingProcess(lActor->GetEntity());
        }
    } else if (lTouched.GetTag() == GlobalStatic::TAG_TILE_GROUND) {
        CollidingProcess(lTouched);
    }
}

void CommonBulletControl::StrikeGuard(BaseObject& aTarget) const
{
    const Ref<HandEquipControl> lHand = GuardingHand(aTarget);
    // A target without a guarding hand still guards, with no vertical power and the origin as the
    // hand's position.
    aTarget.GuardDone(m_nAtkPower, lHand ? TruncateToInt(lHand->GetEquip().GetVerticalPower()) : 0,
                      lHand ? lHand->GetEntity().GetPosition() : Vec3(0), GetKnockBackPowerFromBullet());
}

int CommonBulletControl::CollidingProcess(Entity& aObject)
{
    const Ref<BaseObject> lTarget = aObject.GetComponent<BaseObject>();
    // Ground and actors of the same pact end here, before m_bFirstContact is set; that flag
    // therefore means a blow landed on another side, guarded or not.
    if (!lTarget || lTarget->m_nPactNumber == m_nPactNumber) {
        return 0;
    }
    int lDamege = 0;
    if (lTarget->GuardCondition(GetEntity())) {
        StrikeGuard(*lTarget);
        SortBehind(GetComponent<SpriteView>(), GuardingHand(*lTarget));
    } else {
        lDamege = SaturatingSubtract(m_nAtkPower, lTarget->ResultEquipmentsDef());
        lTarget->AttackDone(m_UsingObject, lDamege, GetKnockBackPowerFromBullet(),
                            eFX_SOUND_CLIP::PLAYER_SWORD_NORMAL_ATTACK, Vec3(m_vContactPoint, 0), false);
    }
    lTarget->SetLastAttackMeObject(m_UsingObject);
    if (const Ref<NpcPlayer> lPerson = lTarget.As<NpcPlayer>()) {
        lPerson->CheckTargetAndState();
    }
    m_bFirstContact = true;
    return lDamege;
}

} // namespace tumble
