// Jumping, being in the air, landing, and the dust they raise.
#include "actors/ActorEffects.h"
#include "actors/character/CharacterObject.h"
#include "actors/sensors/AirChecker.h"
#include "combat/equipment/EquipBase.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/physics/Body.h"

namespace tumble {
namespace {

// What each physics step adds to the jump's time.
constexpr float kJumpTimePerTick = 0.3F;

} // namespace

// Guarding, a running attack or a jump already shown rules out a new one, even with ground
// contact. DoJump does not ask this itself.
bool CharacterObject::IsJumpCondition() const
{
    return m_bLandChecker && m_eObjectState != eOBJECT_STATE::GUARD &&
           !GetAnimatorFlag(GlobalStatic::ANIMATION_STATE_JUMP) &&
           !GetAnimatorFlag(GlobalStatic::ANIMATION_STATE_ATTACKING);
}

// Reads the animator flags that AirStateUpdate sets, not the sensors, so it tells what is
// displayed.
bool CharacterObject::IsShownInAir() const
{
    return GetAnimatorFlag(GlobalStatic::ANIMATION_STATE_FALL) || GetAnimatorFlag(GlobalStatic::ANIMATION_STATE_JUMP);
}

// The whole cost is paid at the start, and nothing is pushed yet. This only arms the jump, and
// JumpUpdate then feeds JumpTick until the jump's time runs out.
void CharacterObject::DoJump()
{
    const float lCost = GetNeedJumpStamina();
    if (!isEnoughStaminaWithRawData(lCost)) {
        m_strLastResultHandAnimation.clear();
        SpwanNotEnoughStamina();
        return;
    }
    SetAddStamina(-lCost);
    // Regain stays off until DoFallingEnd on landing, or until JumpTick finds that the jump ended
    // on the ground.
    m_bStopStaminaRegain = true;
    m_bDoJump = true;
    m_fJumpTime = 0;
    // The press itself is the first push: a physics step may come before the pad's axis has risen.
    m_fJumpTickInput = 1;
}

// Input gathers here and JumpTick sets it back to zero, so each step normally passes its own
// share. A step of 0.02 would add 1.
void CharacterObject::JumpUpdate()
{
    if (m_bDoJump) {
        m_fJumpTickInput += Time::kPhysicsStep * 50;
        JumpTick(m_fJumpTickInput);
    }
}

// Pushes for one step and counts the time. With m_fJumpPower at 1, pushes come at times 0, 0.3,
// 0.6 and 0.9, and the fifth call ends the jump. An overloaded character has a limit of 0.25 and
// gets one push. A dash ends the jump at once. Time also runs when the input is too small to push.
void CharacterObject::JumpTick(float aJumpValue)
{
    if (!m_Rigidbody2D || IsDown()) {
        return;
    }
    m_fJumpInput = aJumpValue;
    m_fJumpTickInput = 0;
    if (m_eObjectState != eOBJECT_STATE::DASH && m_fJumpTime < (IsOverloaded() ? m_fJumpPower / 4 : m_fJumpPower)) {
        if (m_fJumpInput > 0.01F) {
            // The push shrinks with the edge angle: full strength at 180, half at 90.
            m_Rigidbody2D->AddForce({0, m_fJumpAccSpeed * m_fEdgeAngle / 180});
        }
        m_fJumpTime += kJumpTimePerTick;
        return;
    }
    m_fJumpTime = 0;
    m_bDoJump = false;
    // A jump too weak to leave the ground has no landing to let the stamina return.
    if (m_bLandChecker && m_eObjectState == eOBJECT_STATE::NORMAL) {
        m_bStopStaminaRegain = false;
    }
}

// Climbing outranks everything else. Off the ladder, ground contact clears both air flags, and
// otherwise the sign of the vertical speed chooses between jump and fall. At a speed of exactly 0
// the flags stay as they are, so the top of a jump causes no flicker.
void CharacterObject::AirStateUpdate()
{
    if (!m_Animator || IsDown()) {
        return;
    }
    if (m_bClimbing) {
        SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_CLIMB, true);
        SetAnimatorFlagsOff({"Jump", "TwoHanded", "Fall"});
        return;
    }
    if (!m_Rigidbody2D) {
        return;
    }
    // Also on a floor, whose own contact does not report a ladder let go.
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_CLIMB, false);
    const float lRise = m_Rigidbody2D->GetVelocity().y;
    // While m_CurrentFloor is set, ground contact alone does not clear the flags, and the air
    // branch may still set them.
    if (m_bLandChecker && !m_CurrentFloor) {
        SetAnimatorFlagsOff({"Jump", "Fall"});
    } else if (m_bAirChecker && lRise != 0) {
        SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_JUMP, lRise > 0);
        SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_FALL, lRise < 0);
        SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_NORMAL, false);
    }
}

// Builds the name of the clip for an attack in the air. With m_bChangeStance the right hand's
// weapon decides, whatever aSlot says, and aPrefix goes unused. DoFallingEnd compares clip names
// made of the same parts, so a change here has to be matched there.
std::string CharacterObject::AirStateCheck(std::string_view aPrefix, eEQUIPMENT_SLOT_TYPE aSlot) const
{
    const eWEAPON_TYPE lWeapon = Equipment(m_bChangeStance ? eEQUIPMENT_SLOT_TYPE::RIGHT_HAND : aSlot)->m_eWeaponType;
    if (IsCasterType(lWeapon)) {
        const std::string lCast = lWeapon == eWEAPON_TYPE::SPELLS_CASTER ? GlobalStatic::AIR_SPELLS_CASTER
                                                                         : GlobalStatic::AIR_MIRACLE_CURSE_CASTER;
        return m_bChangeStance ? lCast + GlobalStatic::PRE_FIX_RIGHT : std::string(aPrefix) + lCast;
    }
    if (m_bChangeStance) {
        return "TwoHandFallingEndReady";
    }
    return std::string(aPrefix) +
           (IsEquipGreatWeapon() ? GlobalStatic::FALLING_END_READY : GlobalStatic::FALLING_ATTACK);
}

// The clip playing at touchdown decides what follows, so this must run before another clip
// replaces it. A great weapon's ready clip goes on to its landing clip, while a plain fall, a
// light attack or a cast returns to normal. During other clips only the flags above are reset.
void CharacterObject::DoFallingEnd()
{
    if (!m_Animator) {
        return;
    }
    m_bDoMoveStop = false;
    if (m_eObjectState == eOBJECT_STATE::NORMAL) {
        m_bStopStaminaRegain = false;
    }
    const std::string lHand = m_strLastAnimationPrefix;
    if (IsAnimationState(GlobalStatic::ANIMATION_STATE_FALL) ||
        IsAnimationState(lHand + GlobalStatic::FALLING_ATTACK)) {
        FallingToNormal();
    } else if (IsAnimationState(lHand + GlobalStatic::FALLING_END_READY)) {
        FallingEnd(lHand);
    } else if (IsAnimationState(lHand + GlobalStatic::AIR_MIRACLE_CURSE_CASTER) ||
               IsAnimationState(lHand + GlobalStatic::AIR_SPELLS_CASTER)) {
        LogManager::PushString("### FallingToNormal ##", eLogType::Special);
        FallingToNormal();
    }
}

void CharacterObject::FallingEnd(std::string_view aHandType)
{
    if (m_Animator) {
        SetStateForMechanim(eOBJECT_STATE::ATTACK_READY);
        SetAnimatorSpeed(m_fAnimationSpeed);
        PlayAnimation(std::string(aHandType) + GlobalStatic::ANIMATION_STATE_FALLING_END);
        SpwanLandingDust();
    }
}

void CharacterObject::FallingToNormal()
{
    DoNormal(false);
    // While m_bAirStop holds, IsBodyHeld keeps MoveUpdate from doing anything, so it has to end
    // with the fall.
    if (m_bAirStop) {
        AirStopEnd();
    }
    SpwanLandingDust();
}

bool CharacterObject::IsFallingEndState() const
{
    return IsAnimationState("LeftFallingEnd") || IsAnimationState("RightFallingEnd") ||
           IsAnimationState("TwoHandFallingEnd");
}

// Falls back on the character's own position when there is no probe. The offset is not mirrored,
// so a caller that cares about facing multiplies x by GetDir itself.
Vec3 CharacterObject::BelowAirProbe(Vec2 aOffset) const
{
    return (m_AirChecker ? m_AirChecker->GetEntity() : GetEntity()).GetPosition() + Vec3(aOffset, 0);
}

// While the air checker is set, the effect is not even requested. Copying the character's scale
// also copies its facing, which is the sign of x.
void CharacterObject::SpwanDust(std::string_view aTag, Vec3 aPoint)
{
    if (const Ref<ParticleEmitter> lDust = m_bAirChecker ? nullptr : EmitterOf(SpwanEffect(aTag, aPoint))) {
        lDust->GetEntity().SetLocalScale(GetEntity().GetLocalScale());
        GraphicsUtility::Instance().SpwanOnceParticle(*lDust);
    }
}

// A direction of 1 faces left, so the offset of 0.25 times the direction puts the dust just behind
// the character.
void CharacterObject::SpwanLandingDust()
{
    SpwanAirEndParticle(BelowAirProbe({float(GetDir()) * 0.25F, -0.15F}));
}

void CharacterObject::SpwanAirEndParticle(Vec3 aPoint)
{
    SpwanDust("AirEnd", aPoint);
}

void CharacterObject::SpwanDashParticle()
{
    SpwanDust("Dash", BelowAirProbe({0, -0.15F}));
}

void CharacterObject::SpwanJumpParticle()
{
    SpwanDust("JumpParticle", BelowAirProbe({0, -0.28F}));
}

// A single upward push that costs no stamina and does not arm m_bDoJump, and DanceJump works the
// same way.
void CharacterObject::RollOnce()
{
    if (m_Rigidbody2D) {
        m_Rigidbody2D->AddForce({0, 80});
    }
}

void CharacterObject::DanceJump()
{
    if (m_Rigidbody2D) {
        m_Rigidbody2D->AddForce({0, 200});
    }
}

} // namespace tumble
