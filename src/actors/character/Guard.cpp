// Guarding a blow, the stun of a broken guard, and the finisher that punishes it.
#include "actors/ActorEffects.h"
#include "actors/character/CharacterObject.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "world/camera/CameraUtility.h"
#include "world/events/EventUtility.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {
namespace {

// How much more it costs to catch a blow on a weapon than on a shield.
constexpr float kWeaponGuardCostFactor = 2.5F;
constexpr Color kGuardFlashColor = GlobalStatic::COLOR_ENCHANT_NONE * Color{3, 3, 3, 3};

float StaminaToGuard(Ref<HandEquipControl> aAttackerHand)
{
    // A blow without a weapon behind it, or one from a spell caster, costs the defender no
    // stamina. Otherwise the price follows the weight of the attacker's item, not that of the
    // guarding one.
    if (!aAttackerHand || aAttackerHand->m_Equip.m_eWeaponType == eWEAPON_TYPE::SPELLS_CASTER) {
        return 0;
    }
    return BaseObject::GetNeedStamina(aAttackerHand->m_Equip.GetItemWithOutInventory()->m_fWeight);
}

} // namespace

// Settles a blow that met a guard. True means the guard held, false that it broke and BreakGuard
// has already paid the stamina and begun the stun. Either hand may be null: without an attacker
// hand the cost, attack and knock-back are all 0, and without a defender hand there is no flash
// and the vertical power counts as 0.
bool CharacterObject::GuardDone(Ref<HandEquipControl> aAttackerHandEquip, Ref<HandEquipControl> aDffenderHandEquip,
                                Vec3 aPos, bool aWeaponUsingGuard)
{
    LogManager::PushString("# if GuardDone 1 #");
    // While this flag is set, a further blow counts as guarded but costs nothing and shows no
    // effect.
    if (m_bGuardDameged) {
        return true;
    }
    // If the attacker's weight comes to 10 stamina, a shield pays 10 x 1 = 10 and a weapon 10 x
    // 2.5 = 25.
    const float lNeed = StaminaToGuard(aAttackerHandEquip) * (aWeaponUsingGuard ? kWeaponGuardCostFactor : 1);
    // The effect and the flash come before the stamina test, so a guard that breaks shows them as
    // well.
    GuardFX(aPos);
    if (aDffenderHandEquip) {
        StartRoutine(DoFlashOnce(kGuardFlashColor, 0.1F, aDffenderHandEquip->GetEntity().GetName()));
    }
    if (!isEnoughStaminaWithRawData(lNeed)) {
        BreakGuard(aAttackerHandEquip, lNeed);
        return false;
    }
    const int lAttack = aAttackerHandEquip ? aAttackerHandEquip->ResultEquipmentsHandAtk(false) : 0;
    const float lKnockBack = aAttackerHandEquip ? aAttackerHandEquip->GetKnockBackPowerFromEquip(GetEntity()) : 0;
    const float lPercent = aDffenderHandEquip ? aDffenderHandEquip->m_Equip.m_fVerticalPower : 0;
    GuardSuccess(lAttack, lNeed, lKnockBack, TruncateToInt(lPercent));
    return true;
}

// Runs when the stamina does not cover the blow. The full cost is still charged: a need of 25 is
// passed on as -25, whatever is left. Animator flags are set before the stun animation is played,
// and StunOn marks the state that GuardRelease later looks at.
void CharacterObject::BreakGuard(Ref<HandEquipControl> aAttackerHand, float aNeedStamina)
{
    GuardFailedAnimationDataSet();
    SetAddStamina(-aNeedStamina);
    SpwanNotEnoughStamina();
    SetLeftHandSort();
    m_bStopStaminaRegain = false;

    // The right-hand stun needs both a right-handed attacker and a defender outside the GUARD
    // state. A right-handed blow caught in GUARD therefore plays the left stun, as does a blow
    // with no attacker hand.
    const bool lRightSide =
        m_eObjectState != eOBJECT_STATE::GUARD && aAttackerHand && aAttackerHand->m_eHandType == eHAND_TYPE::RIGHT;
    PlayAnimation(lRightSide ? GlobalStatic::ANIMATION_STATE_RIGHT_STUN : GlobalStatic::ANIMATION_STATE_LEFT_STUN);
    // The flag cleared here is on the attacker who wields the hand, not on this character.
    if (aAttackerHand && aAttackerHand->m_UsingObject) {
        aAttackerHand->m_UsingObject->m_bParring = false;
    }
    StunOn();
    LogManager::PushString("!!  if (isEnoughStaminaWithRawData(aNeedStamina) == false)  !!");
}

void CharacterObject::GuardRelease()
{
    // A broken guard stays in the state while it reels, and letting go of the button must not cut that short.
    if (m_eObjectState == eOBJECT_STATE::GUARD && !m_bStuned) {
        DoNormal(false);
    }
}

void CharacterObject::GuardFailedAnimationDataSet()
{
    SetAnimatorFlagsOff({"Normal", "Guard"});
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_ATTACKING, true);
}

// Turns off both hand colliders through AttackPointRelease, so an attack cut short by the stun
// does not go on touching things. In the DIE state the colliders are left as they are, but both
// flags are still set.
void CharacterObject::StunOn()
{
    AttackPointRelease();
    m_bStuned = true;
    m_bNoHitBack = true;
}

bool CharacterObject::IsCriticalAttackMove() const
{
    return IsAnimationState(GlobalStatic::ANI_NAME_CRITICAL);
}

void CharacterObject::CloseUp()
{
    CameraUtility::Instance().ZoomIn();
}

void CharacterObject::CloseOut()
{
    CameraUtility::Instance().ZoomOut();
}

// Opens the finisher on the object held in m_CriticalAttackedObject. The cast is empty for a
// victim that is not a CharacterObject, and then the attacker's hand is not moved to the other
// layer either.
void CharacterObject::CriticalAttackingOn()
{
    if (const Ref<CharacterObject> lVictim = m_CriticalAttackedObject.As<CharacterObject>()) {
        lVictim->SetCriticalSet();
        lVictim->CriticalStateOn();
        SortHand(m_RightHandWeaponContoller, GlobalStatic::SORTING_LAYER_LEFT_HAND_EQUIP);
    }
}

// Undoes CriticalAttackingOn and must run while the victim is still held: after CriticalStateEnd
// has cleared it, this only logs and returns.
void CharacterObject::CriticalAttackingOff()
{
    if (!m_CriticalAttackedObject) {
        LogManager::PushString("m_ForwardObject is null");
        return;
    }
    if (const Ref<CharacterObject> lVictim = m_CriticalAttackedObject.As<CharacterObject>()) {
        lVictim->SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_CRITICAL_DAMAEGE, false);
    }
    // Outside the cast on purpose of reach: the flag belongs to BaseObject, so it is cleared for
    // victims that are not characters too.
    m_CriticalAttackedObject->m_bCriticalDamegeState = false;
    SortHand(m_RightHandWeaponContoller, GlobalStatic::SORTING_LAYER_RIGHT_HAND_EQUIP, -1);
    if (const Ref<FadeEventObject> lFade = EventUtility::Instance().mCurrentFadeEventObject) {
        lFade->CriticalAttackFade();
    }
}

void CharacterObject::CriticalAttackedObjectBloodOn()
{
    if (m_CriticalAttackedObject) {
        m_CriticalAttackedObject->BloodFlood(true);
    }
}

void CharacterObject::CriticalAttackedObjectBloodOff()
{
    if (m_CriticalAttackedObject) {
        m_CriticalAttackedObject->BloodFlood(false);
    }
}

void CharacterObject::DoAttackForward()
{
    // The blow lands on the victim, where its blood and the blade's flash belong.
    if (const Ref<BaseObject> lVictim = m_CriticalAttackedObject; lVictim && m_RightHandWeaponContoller) {
        lVictim->AttackDone(*m_RightHandWeaponContoller, lVictim->GetEntity().GetPosition());
        SpwanEffect("Bleeding", lVictim->GetEntity().GetPosition());
    }
}

// The fall is given the weight of what the victim holds in its own right hand, not that of the
// weapon that struck it.
void CharacterObject::CriticalAttackedObjectDown()
{
    if (const Ref<CharacterObject> lVictim = m_CriticalAttackedObject.As<CharacterObject>()) {
        lVictim->Down(lVictim->Equipment(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND)->m_fWeight);
    }
}

// Lets a clip end the finisher early. A victim with 0 HP, one already in DIE and a missing one all
// count as finished; one with 1 HP in another state lets the clip go on.
void CharacterObject::IfDieThenStop()
{
    const Ref<BaseObject> lVictim = m_CriticalAttackedObject;
    if (!lVictim || lVictim->GetHP() <= 0 || lVictim->GetState() == eOBJECT_STATE::DIE) {
        CriticalStateEnd();
    }
}

void CharacterObject::CriticalStateEnd()
{
    ImmortalOff();
    CloseOut();
    m_bBreakHandAction = false;
    DisableRightTrailRenderInvoke();
    DoNormal(false);
    // Must come before the next line, because the blood is turned off through
    // m_CriticalAttackedObject and the call does nothing once that is null.
    CriticalAttackedObjectBloodOff();
    m_CriticalAttackedObject = nullptr;
}

// Called on the victim by its attacker. The competing flags are dropped first, so that of this
// group only the critical damage flag is on; CriticalAttackingOff clears that one but does not
// bring the others back.
void CharacterObject::SetCriticalSet()
{
    SetAnimatorFlagsOff({"Damege", "Attacking", "Dash", "Guard", "Normal"});
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_CRITICAL_DAMAEGE, true);
}

} // namespace tumble
