/*
 * Turns the distance to a target into dives, bites and retreats for a body whose front feet serve
 * as its hands. The first frame finds the rig, arms the feet and gives the lower jaw its damage.
 * After that SetTarget and DoCurrentStateAction choose a state from m_fTargetDistance, and
 * AiActionUpdate plays the attack belonging to it. Each of these lets NpcPlayer act first and then
 * adds to its result or overrules it.
 */
#include "actors/creatures/FourLegsObjectBase.h"

#include "actors/enemies/DamegePoint.h"
#include "combat/equipment/HandEquipControl.h"
#include "combat/skills/SkillExecutor.h"
#include "core/Saturating.h"
#include "data/items/ItemTypes.h"
#include "data/people/NpcPlayerDataList.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Body.h"

namespace tumble {
namespace {

// General AI states put to use here. They have no row in CharacterObject::DoStateSomething, so the
// attack itself comes from AiActionUpdate.
constexpr eOBJECT_STATE kDiving = eOBJECT_STATE::AI1;
constexpr eOBJECT_STATE kBiting = eOBJECT_STATE::AI2;

// In attack ranges.
constexpr float kDiveDistance = 1.5F;
// With an attacking range of 2, a dive starts from 2 up to just under 3, a bite below 1 and a
// retreat below 0.6.
constexpr float kBiteDistance = 0.5F;
constexpr float kTooCloseDistance = 0.3F;

constexpr float kRetreatSeconds = 2.5F;
constexpr float kFootWeight = 2;
constexpr double kBiteDamegeRatio = 1.25;

} // namespace

// The bite clip reaches the two methods by these names, so the strings must stay in step with the
// clip.
void FourLegsObjectBase::Describe(TypeBuilder<FourLegsObjectBase>& aType)
{
    aType.Base<NpcPlayer>()
        .Method("SetOnBiteAttack", &FourLegsObjectBase::SetOnBiteAttack)
        .Method("SetOffBiteAttack", &FourLegsObjectBase::SetOffBiteAttack);
}

void FourLegsObjectBase::OnFirstFrame()
{
    // RayCastingProcessUpdate multiplies these by the body's size: at size 2 the bottom ray
    // reaches 1.0. The bottom length also sets how deep the ledge check looks.
    m_fBottomRayLength = 0.5F;
    m_fTopRayLength = m_fMidRayLength = 0.3F;
    m_SkillExecutor = std::make_shared<SkillExecutor>();
    m_Rigidbody2D = GetComponent<Body>();
    if (m_Rigidbody2D) {
        m_fOrgGravityValue = m_fGravityScale = m_Rigidbody2D->GetGravityScale();
    }
    if (const Ref<DamegePoint> lZone = GetEntity().GetComponentBelow<DamegePoint>()) {
        lZone->m_UsingObject = this;
    }
    // Has to come before the feet are armed, or it would clear them too.
    ClearEquipments();
    m_RightHandWeaponContoller = ArmFoot("Body/R_Forward_Tight/D_Legs/foot", eHAND_TYPE::RIGHT);
    m_LeftHandWeaponContoller = ArmFoot("Body/L_Forward_Tight/D_Legs/foot", eHAND_TYPE::LEFT);
    FindRigParts();

    SetCharacterStatus();
    DoNormal(false);
    m_fAlphaModifier = 0.1F;
    SetUsingObject();
    PlaceBloodFloods();
    // Follows SetCharacterStatus, which applies the character's data. The sum stops at the limit
    // of the type and does not wrap round.
    m_nDefaultContactDamage = SaturatingAdd(GetStrength(), GetDexterity());
    if (const Ref<DamegePoint> lJaw = m_HeadBottom ? m_HeadBottom->GetComponent<DamegePoint>() : nullptr) {
        // Needs FindRigParts to have filled m_HeadBottom. A contact damage of 15 gives 18.75, cut
        // down to 18.
        lJaw->SetDamege(TruncateToInt(m_nDefaultContactDamage * kBiteDamegeRatio));
    }
}

// Gives back null when the foot or its hand control is missing, which leaves that hand empty.
Ref<HandEquipControl> FourLegsObjectBase::ArmFoot(std::string_view aPath, eHAND_TYPE aHandType)
{
    const Ref<Entity> lFoot = GetEntity().FindChild(aPath);
    const Ref<HandEquipControl> lHand = lFoot ? lFoot->GetComponent<HandEquipControl>() : nullptr;
    if (lHand) {
        SetUpHand(lHand, aHandType);
        lHand->ChangeEquipment(-1, true);
        // Set after ChangeEquipment, so that the values land on the equipment the foot ends up
        // with.
        lHand->GetEquip().SetKnockBackPower(kFootWeight);
        lHand->GetEquip().m_eWeaponType = eWEAPON_TYPE::SWORD;
        lHand->m_bSetDefaultDamage = true;
    }
    return lHand;
}

void FourLegsObjectBase::FindRigParts()
{
    using Self = FourLegsObjectBase;
    // Many of these fields are inherited; a pointer to a base member converts to one of Self, so
    // one table serves both kinds. The paths must match the rig's child names exactly.
    static const std::pair<Ref<Entity> Self::*, std::string_view> kParts[] = {
        {&Self::m_Body, "Body"},
        {&Self::m_Neck, "Body/Neck"},
        {&Self::m_HeadBottom, "Body/Neck/Head_Bottom"},
        {&Self::m_Head, "Body/Neck/Head_Bottom/Head_Top"},
        {&Self::m_Tail, "Body/Tail"},
        {&Self::m_LeftArm, "Body/L_Forward_Tight"},
        {&Self::m_RightArm, "Body/R_Forward_Tight"},
        {&Self::m_LeftForeArm, "Body/L_Forward_Tight/D_Legs"},
        {&Self::m_RightForeArm, "Body/R_Forward_Tight/D_Legs"},
        {&Self::m_LeftTight, "Body/L_Tight"},
        {&Self::m_RightTight, "Body/R_Tight"},
        {&Self::m_LeftLegs, "Body/L_Tight/U_Legs"},
        {&Self::m_RightLegs, "Body/R_Tight/U_Legs"},
        {&Self::m_Left_Down_Legs, "Body/L_Tight/U_Legs/D_Legs"},
        {&Self::m_Right_Down_Legs, "Body/R_Tight/U_Legs/D_Legs"},
        {&Self::m_LeftFoot, "Body/L_Tight/U_Legs/D_Legs/foot"},
        {&Self::m_RightFoot, "Body/R_Tight/U_Legs/D_Legs/foot"},
        {&Self::m_GroundChecker, "GroundCheck"},
    };
    for (const auto& [lField, lPath] : kParts) {
        this->*lField = GetEntity().FindChild(lPath);
    }
}

void FourLegsObjectBase::SetCharacterStatus()
{
    BaseNpcData(NpcPlayerDataList::Instance().NameKeyToNPCData(m_strNpcPlayerNameKey));
    SetBaseSprite();
}

void FourLegsObjectBase::MovingProcess(bool aRun, float aVertical, float aMaxMoveSpeed, float aInputRatio)
{
    NpcPlayer::MovingProcess(aRun, aVertical, aMaxMoveSpeed, aInputRatio);
    // Comes after the base call so that it has the last word on the flag.
    SetAnimatorFlag("Normal", false);
}

void FourLegsObjectBase::SetTarget(Ref<BaseObject> aTarget)
{
    NpcPlayer::SetTarget(aTarget);
    const float lRange = m_fOriginalAttackingRange;
    const bool lIsJustOutOfReach = m_fTargetDistance >= lRange && m_fTargetDistance < kDiveDistance * lRange;
    // The test for DIE is needed because SetState would let a dead body go into a dive.
    if (lIsJustOutOfReach && GetState() != kDiving && GetState() != eOBJECT_STATE::DIE) {
        SetState(kDiving);
    }
}

void FourLegsObjectBase::DoCurrentStateAction()
{
    NpcPlayer::DoCurrentStateAction();
    if (IsBreakCondition() || GetState() == eOBJECT_STATE::DIE || !m_TargetBaseObject || m_CurrentLadder) {
        return;
    }
    // Tested before the bite, since whatever is too close is also within biting distance. At a
    // range of 2, a distance of 0.5 retreats, 0.8 bites and 1.5 leaves the base class's choice
    // alone.
    if (m_fTargetDistance < kTooCloseDistance * m_fOriginalAttackingRange) {
        SetState(eOBJECT_STATE::RETREAT);
    } else if (m_fTargetDistance < kBiteDistance * m_fOriginalAttackingRange && GetState() != kBiting) {
        SetState(kBiting);
    }
}

void FourLegsObjectBase::AiActionUpdate()
{
    NpcPlayer::AiActionUpdate();
    if (IsBreakCondition()) {
        return;
    }
    if (GetState() == kBiting) {
        DoBite();
    } else if (GetState() == kDiving) {
        DoDive();
    }
}

void FourLegsObjectBase::DoDive()
{
    TryAttackAnimation("RightAxe");
}

void FourLegsObjectBase::DoBite()
{
    // A bite is made standing; a dive leaves the movement running.
    SetMoveStop();
    TryAttackAnimation("LeftAxe");
}

void FourLegsObjectBase::SetBitegAttack(bool aStamp)
{
    if (const Ref<DamegePoint> lJaw = m_HeadBottom ? m_HeadBottom->GetComponent<DamegePoint>() : nullptr) {
        lJaw->SetIsContactDamage(aStamp);
    }
}

// The first call starts a wait of 2.5 seconds, and calls made during that wait move the body
// backwards. Once it has run out, the next call starts another.
void FourLegsObjectBase::Retreat()
{
    if (IsStandingAndWaiting()) {
        DoReverseMove();
    } else {
        StandAndWait(kRetreatSeconds);
    }
}

} // namespace tumble
