/*
 * Turns the physics contacts of a hand into hits, guards, clashes, parries and blocked bullets.
 * DoContactObject filters each contact through the wielder's hit list, and ContactObjectProcess
 * then picks one outcome from the tags and states of both sides. The list is shared by both hands
 * of the wielder, so what one has met is also closed to the other. Most outcomes end in a hit
 * stop, which slows the wielder's animator for a moment; the two hands share that animator and
 * must agree on the speed to restore.
 */
#include "actors/character/CharacterObject.h"
#include "combat/HitList.h"
#include "combat/bullets/CommonBulletControl.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "data/items/ItemBase.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/physics/Contact.h"

namespace tumble {
namespace {

constexpr float kHitStopSpeed = 0.01F;

bool IsShieldHand(const Entity& aObject)
{
    return aObject.GetTag() == GlobalStatic::TAG_GUARD;
}

bool IsWeaponHand(const Entity& aObject)
{
    return aObject.GetTag() == GlobalStatic::TAG_EQUIPMENTS;
}

bool IsDead(const BaseObject& aActor)
{
    return aActor.GetState() == eOBJECT_STATE::DIE;
}

void ShowClash(Vec3 aPoint, eFX_SOUND_CLIP aSound, Entity& aWielder)
{
    GraphicsUtility::Instance().SpwanParticle(aPoint, "BladeFlash");
    FxManager::Instance().FxPlay(aSound, aWielder);
}

void Stun(CharacterObject& aParried, eHAND_TYPE aHand)
{
    if (const Ref<AnimationPlayer> lAnimator = aParried.GetAnimator()) {
        lAnimator->Play(aHand == eHAND_TYPE::RIGHT ? "RightStun" : "LeftStun");
    }
    aParried.StunOn();
}

} // namespace

void HandEquipControl::OnContactBegin(const Contact& aContact)
{
    const Entity& lTouched = aContact.other.GetEntity();
    // Of a blade and a body that are met in the same step, the blade counts.
    if (IsWeaponHand(lTouched)) {
        DoContactObject(aContact);
    }
    // From here on the contact is with the ground. It gives sparks and stops the hand's colliding,
    // but only during a hand attack, so a weapon that merely rests on a tile does nothing.
    if (!m_UsingObject || lTouched.GetTag() != GlobalStatic::TAG_TILE_GROUND) {
        return;
    }
    const eOBJECT_STATE lState = m_UsingObject->GetState();
    if (lState == eOBJECT_STATE::LEFT_HAND || lState == eOBJECT_STATE::RIGHT_HAND) {
        ShowClash(Vec3(aContact.point, 0), eFX_SOUND_CLIP::HIT_NORMAL, m_UsingObject->GetEntity());
        m_UsingObject->SetHandEquipmentsColliding(this, false);
    }
}

// Bodies and shields are taken up here, not at the beginning of a contact. This runs again for as
// long as the contact lasts, and the hit list keeps it to one result.
void HandEquipControl::OnContactStay(const Contact& aContact)
{
    DoContactObject(aContact);
}

// For the wielder itself aCondition is left as it came in, so the caller has to start it at false.
// An absent or already listed object sets it to false.
void HandEquipControl::CheckCollisionCondition(bool& aCondition, Ref<Entity> aContactObject) const
{
    if (!aContactObject || IsListed(m_UsingObject->m_listAttackingCollisionGameObjects, *aContactObject)) {
        aCondition = false;
    } else if (aContactObject != &m_UsingObject->GetEntity()) {
        aCondition = true;
    }
}

void HandEquipControl::DoContactObject(const Contact& aContact)
{
    if (!m_UsingObject) {
        return;
    }
    HitList& lHitList = m_UsingObject->m_listAttackingCollisionGameObjects;
    Entity& lTouched = aContact.other.GetEntity();
    // The collider that was touched may sit on a child, so the actor is looked for upwards from
    // it.
    const Ref<BaseObject> lActor = lTouched.GetComponentAbove<BaseObject>();
    Ref<Entity> lContacted = lActor ? Ref<Entity>(lActor->GetEntity()) : nullptr;
    // A shield or weapon counts as a contact of its own, and its owner is listed at the same time.
    // A blade that meets a shield first thus finds the body behind it already listed, and does not
    // hit it as well.
    if (IsShieldHand(lTouched) || IsWeaponHand(lTouched)) {
        if (lContacted) {
            AddOnce(lHitList, *lContacted);
        }
        lContacted = lTouched;
    }

    bool lGoesOn = false;
    CheckCollisionCondition(lGoesOn, lContacted);
    if (!lGoesOn) {
        return;
    }
    // The other way round: once the body is met, both of its hands are listed, so the same swing
    // cannot clash with them afterwards.
    if (const Ref<CharacterObject> lCharacter = lContacted->GetComponent<CharacterObject>()) {
        for (const Ref<HandEquipControl>& lHand :
             {lCharacter->GetLeftHandControl(), lCharacter->GetRightHandControl()}) {
            if (lHand) {
                AddOnce(lHitList, lHand->GetEntity());
            }
        }
    }
    // Listed whatever the outcome, so a contact that comes to nothing, such as one with a friend,
    // is not tried again either.
    AddOnce(lHitList, *lContacted);
    ContactObjectProcess(*lContacted, Vec3(aContact.point, 0));
}

void HandEquipControl::ContactObjectProcess(Entity& aContactObject, Vec3 aContactPoint)
{
    const Ref<BaseObject> lTarget = aContactObject.GetComponentAbove<BaseObject>();
    // Actors with the same pact number do not harm each other, unless the wielder's mPactPass is
    // set.
    const bool lIsFriend =
        lTarget && !m_UsingObject->mPactPass && lTarget->m_nPactNumber == m_UsingObject->m_nPactNumber;
    if (GetEntity().IsWithin(aContactObject) || lIsFriend) {
        return;
    }
    const bool lIsShield = IsShieldHand(GetEntity());
    if (const Ref<CharacterObject> lCharacter = lTarget.As<CharacterObject>()) {
        // The guard is tested before the weapon clash, so a guarding character takes a blow on its
        // guard even if its weapon was what was touched. A shield that touches a guarding
        // character does nothing.
        if (lCharacter->GuardCondition(m_UsingObject->GetEntity())) {
            if (!lIsShield) {
                StrikeGuard(*lCharacter, lCharacter->GetLeftHandControl(), aContactPoint, false);
            }
        } else if (IsWeaponHand(aContactObject) && !lIsShield) {
            ClashWeapons(*lCharacter, aContactObject, aContactPoint);
        } else if (!OnlyGuards() && !IsDead(*lCharacter)) {
            if (lCharacter->GetState() == eOBJECT_STATE::ACHERY) {
                lCharacter->DisableDamegeStateArrow();
            }
            StrikeBody(*lCharacter, aContactPoint);
        }
    } else if (lIsShield && aContactObject.GetTag() == GlobalStatic::TAG_BULLET) {
        BlockBullet(aContactObject, aContactPoint);
    } else if (lTarget && !OnlyGuards()) {
        StrikeBody(*lTarget, aContactPoint);
    }
}

// A great shield is not in this test, nor is a shield in the right hand, so those can strike a
// body.
bool HandEquipControl::OnlyGuards() const
{
    const eWEAPON_TYPE lKind = m_Equip.m_eWeaponType;
    return m_eHandType == eHAND_TYPE::LEFT && (lKind == eWEAPON_TYPE::SMALL_SHIELD || lKind == eWEAPON_TYPE::SHIELD);
}

// While parrying, the wielder deals no blows; its contact with a weapon is settled in
// SwordParringDone.
bool HandEquipControl::CanStrike(BaseObject& aTarget) const
{
    return !m_UsingObject->m_bParring && CommonGameEngine::IsCanAttack(aTarget.GetEntity());
}

void HandEquipControl::StrikeGuard(CharacterObject& aTarget, Ref<HandEquipControl> aGuardingHand, Vec3 aPoint,
                                   bool aWithWeapon)
{
    if (CanStrike(aTarget)) {
        aTarget.GuardDone(this, aGuardingHand, aPoint, aWithWeapon);
        StartHitStop();
    }
}

void HandEquipControl::ClashWeapons(CharacterObject& aOpponent, Entity& aOtherHand, Vec3 aPoint)
{
    if (IsDead(*m_UsingObject) || IsDead(aOpponent)) {
        return;
    }
    const Ref<HandEquipControl> lOther = aOtherHand.GetComponent<HandEquipControl>();
    // A parry by either side comes first and works with bare hands too. A plain clash needs an
    // item in both hands, as -1 marks a bare one, and is treated as a guard made with the other
    // weapon.
    if (m_UsingObject->m_bParring || aOpponent.m_bParring) {
        SwordParringDone(aOtherHand, aPoint);
        StartHitStop();
    } else if (lOther && lOther->GetEquip().GetEquipItemIndex() != -1 && m_Equip.GetEquipItemIndex() != -1) {
        StrikeGuard(aOpponent, lOther, aPoint, true);
    }
}

void HandEquipControl::StrikeBody(BaseObject& aTarget, Vec3 aPoint)
{
    if (CanStrike(aTarget)) {
        aTarget.AttackDone(*this, aPoint);
    }
    // The state is read after AttackDone, so a change of state made by the blow counts here. A
    // dashing target gives no hit stop.
    if (aTarget.GetState() != eOBJECT_STATE::DASH) {
        StartHitStop();
    }
}

void HandEquipControl::BlockBullet(Entity& aBullet, Vec3 aPoint)
{
    const Ref<CommonBulletControl> lBullet = aBullet.GetComponent<CommonBulletControl>();
    if (!IsDead(*m_UsingObject)) {
        // The shield's vertical power is the percentage held off, cut to a whole number: 62.5
        // becomes 62. A bullet without a control counts as power 1 with no push.
        m_UsingObject->GuardDone(lBullet ? lBullet->GetAtkPower() : 1, TruncateToInt(m_Equip.GetVerticalPower()),
                                 aPoint, lBullet ? lBullet->GetKnockBackPowerFromBullet() : 0);
    }
}

// Each side that was parrying stuns the other, so if both were, both are stunned. The wielder's
// flag is cleared even when no opponent is found, which ends the parry after one contact.
void HandEquipControl::SwordParringDone(Entity& aOtherHand, Vec3 aContactPoint)
{
    ShowClash(aContactPoint, eFX_SOUND_CLIP::SWORD_HIT, m_UsingObject->GetEntity());
    const Ref<CharacterObject> lOpponent = aOtherHand.GetComponentAbove<CharacterObject>();
    if (m_UsingObject->m_bParring && lOpponent) {
        Stun(*lOpponent, m_eHandType);
    }
    m_UsingObject->m_bParring = false;
    if (!lOpponent) {
        return;
    }
    if (lOpponent->m_bParring) {
        Stun(*m_UsingObject, m_eHandType);
        lOpponent->m_bParring = false;
    }
    LogManager::PushString("mine : " + m_UsingObject->GetEntity().GetName(), eLogType::Special);
    LogManager::PushString("oppent : " + lOpponent->GetEntity().GetName(), eLogType::Special);
}

void HandEquipControl::StartHitStop()
{
    // A hand already in its hit stop does not start a second one, which would save the slowed
    // speed as the normal one.
    if (!m_bDoStopAndPlay && m_UsingObject->GetAnimator()) {
        StartRoutine(DoStopAndPlay());
    }
}

Ref<HandEquipControl> HandEquipControl::OtherHandInHitStop() const
{
    const Ref<HandEquipControl> lOther =
        m_eHandType == eHAND_TYPE::LEFT ? m_UsingObject->GetRightHandControl() : m_UsingObject->GetLeftHandControl();
    return lOther && lOther != this && lOther->m_bDoStopAndPlay ? lOther : nullptr;
}

Routine HandEquipControl::DoStopAndPlay()
{
    // If the other hand has already slowed the animator, the speed read now would be 0.01, so the
    // one saved by that hand is taken over. From speed 1, the right hand saves 1 and slows; the
    // left hand then copies 1 instead of reading 0.01.
    const Ref<HandEquipControl> lOther = OtherHandInHitStop();
    m_fSpeedBeforeHitStop = lOther ? lOther->m_fSpeedBeforeHitStop : m_UsingObject->GetAnimator()->GetSpeed();
    m_bDoStopAndPlay = true;
    m_UsingObject->GetAnimator()->SetSpeed(kHitStopSpeed);
    co_await GameSeconds{m_Equip.GetItemWithOutInventory()->GetHitDelay()};
    EndHitStop();
}

void HandEquipControl::EndHitStop()
{
    // The exchange makes a second call harmless. While the other hand is still in its stop the
    // speed stays low, and that hand, ending last, restores it.
    if (std::exchange(m_bDoStopAndPlay, false) && m_UsingObject && m_UsingObject->GetAnimator() &&
        !OtherHandInHitStop()) {
        m_UsingObject->GetAnimator()->SetSpeed(m_fSpeedBeforeHitStop);
    }
}

} // namespace tumble
