// From a pressed hand to the clip of its attack. A clip's name is the hand, the weapon, and "_Another" for a follow-up.
#include "actors/character/CharacterObject.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/GlobalStatic.h"
#include "data/items/ItemDataList.h"
#include "data/skills/SkillBase.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/base/Strings.h"
#include "platform/graphics/SpriteView.h"
#include "ui/UiObjectUtility.h"

namespace tumble {
namespace {

// Stands in for a weapon's weight when the stamina for a bare-handed blow is checked.
constexpr float kFistWeight = 0.1F;
constexpr float kAttackFadeFraction = 0.15F;
// The miracle that is danced.
constexpr int kDanceSkillIndex = 1;

// A type that is not listed yields an empty part, from which JoinAttackName makes no attack. Bows
// are answered before this table is searched.
constexpr std::pair<eWEAPON_TYPE, std::string_view> kWeaponParts[] = {
    {eWEAPON_TYPE::DAGGER, "LightSwing"},
    {eWEAPON_TYPE::SWORD, "Swing"},
    {eWEAPON_TYPE::SHIELD, "Swing"},
    {eWEAPON_TYPE::GREAT_SWORD, "HeavySwing"},
    {eWEAPON_TYPE::GREAT_SHIELD, "HeavySwing"},
    {eWEAPON_TYPE::POLE_ARM, "HeavySwing"},
    {eWEAPON_TYPE::SPEAR, "Fencing"},
    {eWEAPON_TYPE::LONG_SPEAR, "Fencing"},
    {eWEAPON_TYPE::SMALL_SHIELD, "Fencing"},
    {eWEAPON_TYPE::ULTRA_GREAT_SWORD, "UltraHeavySwing"},
    {eWEAPON_TYPE::GREAT_AXE, "UltraHeavySwing"},
    {eWEAPON_TYPE::AXE, "Axe"},
    {eWEAPON_TYPE::SPELLS_CASTER, "UsingSpellsCaster"},
    {eWEAPON_TYPE::MIRACLE_CURSE_CASTER, "UsingMiracleCurseCaster"},
};

} // namespace

// Turns the pending wishes into at most one action a frame, a hand before a dash. While attacks
// are blocked the wishes are left standing, so a press can still be answered once the block ends.
void CharacterObject::AttackUpdate()
{
    // The dead do not attack either: an attack clip would lift them out of their death.
    if (!(m_bDoLeftHand || m_bDoRightHand || m_bDoDash) || IsAttackBlocked()) {
        return;
    }
    // Presses made on a climb are dropped, or they would strike on letting go.
    if (m_bClimbing) {
        m_bDoLeftHand = false;
        m_bDoRightHand = false;
    } else if (m_bDoLeftHand || m_bDoRightHand) {
        // A repeat is a blow by the hand that struck last. In the two-handed stance the stored
        // prefix is "TwoHand" and would not match the right hand, so the stance itself counts as a
        // repeat.
        const bool lRepeat =
            (m_bDoLeftHand && m_strLastAnimationPrefix == GlobalStatic::PRE_FIX_LEFT) ||
            (m_bDoRightHand && (m_strLastAnimationPrefix == GlobalStatic::PRE_FIX_RIGHT || m_bChangeStance));
        // A second left blow inside the combo window gets the follow-up mark. The same blow
        // outside the window, or a change of hand inside it, clears the mark. A change of hand
        // outside the window leaves it as it was.
        if (m_bSetAnotherAnimation || lRepeat) {
            m_strLastAnimationPostfix =
                m_bSetAnotherAnimation && lRepeat ? GlobalStatic::ANOTHER_ANIMATION_POSTFIX : "";
        }
        DoPlayHandAnimation();
    } else {
        // Cleared before the call, so one wish starts one dash at most, whatever DoDash decides.
        m_bDoDash = false;
        DoDash();
    }
}

bool CharacterObject::IsAttackBlocked() const
{
    return m_eObjectState == eOBJECT_STATE::DAMEGED || m_eObjectState == eOBJECT_STATE::DASH ||
           m_eObjectState == eOBJECT_STATE::DIE || m_bAirStop || m_bStuned || m_bCriticalDamegeState || IsDown() ||
           IsFallingEndState() || IsCriticalAttackMove();
}

void CharacterObject::DoPlayHandAnimation()
{
    if (!m_Animator) {
        return;
    }
    // Composing does more than name a clip: it can raise the guard, show a caption and rewrite the
    // stored name parts. It therefore runs even when m_bBreakHandAction then holds the clip back.
    const std::string lName = ResultAnimationString();
    // RaiseGuard has already set the guard state, and DoAttackAnimation would overwrite it with
    // ATTACK_READY.
    if (lName != GlobalStatic::ANI_NAME_GUARD && !m_bBreakHandAction) {
        SetAttackSpeed(lName);
        DoAttackAnimation(lName, true);
    }
    // Cleared last, because both the composing and SetAttackSpeed read the presses to tell which
    // hand is meant.
    m_bDoLeftHand = false;
    m_bDoRightHand = false;
}

void CharacterObject::SetAttackSpeed(std::string_view aAnimationName)
{
    const Ref<HandEquipControl> lHand = m_bDoLeftHand ? m_LeftHandWeaponContoller : m_RightHandWeaponContoller;
    if (m_strLastAnimationMidfix == GlobalStatic::PUNCH_ANIMATION || aAnimationName == "TwoHandPunch") {
        // A speed of 0 would freeze the punch on its first frame, so anything not above 0 becomes
        // 1.
        SetAnimatorSpeed(m_fAnimationSpeed > 0 ? m_fAnimationSpeed : 1);
    } else if (lHand && aAnimationName == (m_bDoLeftHand ? "LeftFallingAttack" : "RightFallingAttack")) {
        SetAirWeaponSpeed(lHand->m_Equip.GetItemWithOutInventory()->m_fWeight);
    } else {
        // The speed belongs to the animation player and not to the clip, so one set for an earlier
        // attack must be undone here.
        SetAnimatorSpeed(1);
    }
}

void CharacterObject::SetAirWeaponSpeed(float aWeight)
{
    // The heavier the weapon, the slower the blow, but not below normal speed. If the limit were
    // 2, a weight of 0.5 would play at 1.5 and a weight of 3 at 1.
    SetAnimatorSpeed(std::max(GlobalStatic::MAX_ATTACK_SPEED - aWeight, 1.0F));
}

void CharacterObject::DoAttackAnimation(std::string_view aAnimationName, bool aCrossFade)
{
    // An empty name means that no attack was composed. A clip that is already playing is not
    // restarted, and the state stays as it is too.
    if (!m_Animator || aAnimationName.empty() || m_Animator->IsInState(aAnimationName)) {
        return;
    }
    SetState(eOBJECT_STATE::ATTACK_READY);
    // Clips of the falling attack are cut to at once, even when a fade was asked for.
    const bool lFalling = aAnimationName == m_strLastAnimationPrefix + GlobalStatic::FALLING_ATTACK ||
                          aAnimationName == m_strLastAnimationPrefix + GlobalStatic::FALLING_END_READY;
    if (aCrossFade && !lFalling) {
        m_Animator->CrossFade(aAnimationName, kAttackFadeFraction);
    } else {
        m_Animator->Play(aAnimationName);
    }
}

std::string CharacterObject::ResultAnimationString()
{
    if (!m_Animator) {
        return {};
    }
    m_strLastResultHandAnimation = ComposeAttackName();
    return m_strLastResultHandAnimation;
}

// Settles the cases in a fixed order: two-handed skill, guard, air, weapon, fist. An empty result
// means no attack. The parts of the name are members that outlive the call, so a branch that
// leaves one alone reuses the value of an earlier blow.
std::string CharacterObject::ComposeAttackName()
{
    // The branch for the air can reuse the last weapon part; emptied here, a blow after archery
    // cannot borrow one from before it.
    if (m_eObjectState == eOBJECT_STATE::ACHERY) {
        m_strLastAnimationMidfix.clear();
    }
    // With both hands on the right weapon, the left press works the selected skill instead of
    // striking.
    if (m_bDoLeftHand && m_bChangeStance) {
        return ResultEtcSkillString();
    }
    const eEQUIPMENT_SLOT_TYPE lSlot =
        m_bDoLeftHand ? eEQUIPMENT_SLOT_TYPE::LEFT_HAND : eEQUIPMENT_SLOT_TYPE::RIGHT_HAND;
    const ItemBase& lItem = *Equipment(lSlot);
    Ref<HandEquipControl> lHand;
    if (m_bDoLeftHand) {
        m_strLastAnimationPrefix = GlobalStatic::PRE_FIX_LEFT;
        lHand = m_LeftHandWeaponContoller;
        // These shields guard only in the left hand. In the right they strike, which is why
        // kWeaponParts lists them. A small shield strikes in either hand.
        if (lItem.m_eWeaponType == eWEAPON_TYPE::SHIELD || lItem.m_eWeaponType == eWEAPON_TYPE::GREAT_SHIELD) {
            return RaiseGuard();
        }
    } else if (m_bDoRightHand) {
        m_strLastAnimationPrefix = m_bChangeStance ? "TwoHand" : GlobalStatic::PRE_FIX_RIGHT;
        lHand = m_RightHandWeaponContoller;
    }

    // Only a character clear of the ground by both probes' flags gets an air attack. Otherwise the
    // weapon part of the last blow is used again, and if that is empty nothing plays.
    if (IsShownInAir()) {
        return !m_bLandChecker && m_bAirChecker ? AirStateCheck(m_strLastAnimationPrefix, lSlot)
                                                : JoinAttackName(lItem);
    }
    if (lItem.mIsEquip) {
        return ComposeArmedAttack(lItem, lHand);
    }
    m_strLastAnimationMidfix = HasStaminaFor(kFistWeight) ? GlobalStatic::PUNCH_ANIMATION : "";
    return JoinAttackName(lItem);
}

std::string CharacterObject::RaiseGuard()
{
    m_strLastAnimationMidfix.clear();
    // A guard cannot interrupt a blow that is under way, nor be raised off the ground.
    if (m_eObjectState == eOBJECT_STATE::RIGHT_HAND || m_eObjectState == eOBJECT_STATE::ATTACK_READY ||
        !m_bLandChecker) {
        return {};
    }
    // The shield comes to the front only for a guard that is raised: nothing would put it back otherwise.
    if (!HasStaminaFor(Equipment(eEQUIPMENT_SLOT_TYPE::LEFT_HAND)->m_fWeight)) {
        return {};
    }
    SortHand(m_LeftHandWeaponContoller, GlobalStatic::SORTING_LAYER_ITEM);
    SetState(eOBJECT_STATE::GUARD);
    // A jump still pending would otherwise lift the character out of the guard.
    m_bDoJump = false;
    return GlobalStatic::ANI_NAME_GUARD;
}

std::string CharacterObject::ComposeArmedAttack(const ItemBase& aItem, Ref<HandEquipControl> aHand)
{
    // Too little stamina empties the weapon part, and JoinAttackName answers that with no attack.
    if (!HasStaminaFor(aItem.m_fWeight)) {
        m_strLastAnimationMidfix.clear();
    } else if (aHand && aHand->IsOverWeight()) {
        m_strLastAnimationMidfix = "OverHeavy";
    } else if (aHand && IsBowType(aItem.m_eWeaponType)) {
        // The clip of a bow is a whole name by itself, with no hand and no follow-up mark, so the
        // joining is skipped.
        return AimedArrowShotString();
    } else if (aHand) {
        m_strLastAnimationMidfix = ResultWeaponString(aItem.m_eWeaponType);
    }
    // The finisher replaces the name chosen above. It needs the two-handed stance, a right press
    // and a stunned target ahead, which is remembered for the finisher's later steps.
    if (m_bChangeStance && m_bDoRightHand && m_ForwardObject && m_ForwardObject->m_bStuned) {
        m_CriticalAttackedObject = m_ForwardObject;
        return GlobalStatic::ANI_NAME_CRITICAL;
    }
    return JoinAttackName(aItem);
}

std::string CharacterObject::JoinAttackName(const ItemBase& aItem)
{
    if (m_strLastAnimationMidfix.empty()) {
        return {};
    }
    // Casters use neither the two-handed prefix nor the follow-up mark: "TwoHand" with
    // "UsingSpellsCaster" turns into the right hand's name. The members themselves are changed, so
    // the next AttackUpdate compares against the right hand.
    if (aItem.IsCaster()) {
        if (m_strLastAnimationPrefix == "TwoHand") {
            m_strLastAnimationPrefix = GlobalStatic::PRE_FIX_RIGHT;
        }
        m_strLastAnimationPostfix.clear();
    }
    return m_strLastAnimationPrefix + m_strLastAnimationMidfix + m_strLastAnimationPostfix;
}

bool CharacterObject::HasStaminaFor(float aWeight)
{
    // This only asks; no stamina is spent here.
    const bool lEnough = isEnoughStamina(aWeight);
    if (!lEnough) {
        SpwanNotEnoughStamina();
    }
    return lEnough;
}

std::string CharacterObject::ResultWeaponString(eWEAPON_TYPE aWeaponType) const
{
    if (IsBowType(aWeaponType)) {
        return GetArrowShotString();
    }
    // Must come before the table, which would answer with the ordinary clip of this caster.
    if (aWeaponType == eWEAPON_TYPE::MIRACLE_CURSE_CASTER && m_nSelectedSkillIndex == kDanceSkillIndex) {
        return "Dance001";
    }
    for (const auto& [lType, lPart] : kWeaponParts) {
        if (lType == aWeaponType) {
            return std::string(lPart);
        }
    }
    return {};
}

std::string CharacterObject::ResultEtcSkillString()
{
    // In the air the skill counts as missing, so no such skill starts there.
    const std::shared_ptr<SkillBase> lSkill = IsShownInAir() ? nullptr : GetSelectedSkill(m_nSelectedSkillIndex);
    if (!lSkill || lSkill->m_eSkillType != eSKILL_TYPE::ETC) {
        return {};
    }
    if (!isEnoughMana(lSkill->m_nCost)) {
        SpwanNotEnoughMana();
        return {};
    }
    SetAnimatorSpeed(m_fAnimationSpeed);
    m_bStopStaminaRegain = true;
    // The index is padded to three digits: skill 7 plays "EtcSkill007".
    return "EtcSkill" + ToText(m_nSelectedSkillIndex, "000");
}

bool CharacterObject::IsEquipGreatWeapon() const
{
    // With no press pending the right hand is judged, so the answer can change once
    // DoPlayHandAnimation has cleared the presses.
    const eWEAPON_TYPE lType =
        Equipment(m_bDoLeftHand ? eEQUIPMENT_SLOT_TYPE::LEFT_HAND : eEQUIPMENT_SLOT_TYPE::RIGHT_HAND)->m_eWeaponType;
    return lType == eWEAPON_TYPE::GREAT_SWORD || lType == eWEAPON_TYPE::GREAT_HAMMER ||
           lType == eWEAPON_TYPE::ULTRA_GREAT_SWORD;
}

void CharacterObject::DoChangeStance()
{
    if (!m_Animator || IsShownInAir() || m_eObjectState != eOBJECT_STATE::NORMAL) {
        return;
    }
    m_bChangeStance = true;
    UiObjectUtility::Instance().SetTwoHandEquip(true);
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_TWOHANDED, true);
    if (m_LeftHandWeaponContoller) {
        // Only the picture of the left item is hidden; the item stays in its equipment slot.
        m_LeftHandWeaponContoller->GetView()->SetEnabled(false);
    }
}

} // namespace tumble
