// Walking, ladders, floors and the dash.
#include "actors/ActorFormulas.h"
#include "actors/character/CharacterObject.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "platform/base/Strings.h"
#include "platform/physics/Body.h"
#include "platform/physics/Colliders.h"
#include "world/events/EventUtility.h"
#include "world/objects/FloorObject.h"
#include "world/objects/LadderObject.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {
namespace {

constexpr float kGuardSpeedShare = 0.5F;
constexpr float kCreepSpeedShare = 0.4F;
constexpr float kDashHopForce = 200;

} // namespace

// Only the size of x is compared, because its sign holds the facing. A scale of zero or less is
// replaced first, as it would make the character vanish or turn it over.
void CharacterObject::ScaleUpdate()
{
    if (m_UIMode) {
        return;
    }
    if (m_fScale <= 0) {
        m_fScale = GlobalStatic::DEFAULT_GAME_GRAPHICS_SCALE.x;
    }
    const Vec3 lSize = GlobalStatic::DEFAULT_GAME_GRAPHICS_SCALE * m_fScale;
    if (std::abs(GetEntity().GetLocalScale().x) != lSize.x) {
        Face(GetDir(), lSize);
    }
}

// Facing is the sign of the x scale: -1 looks right and 1 looks left. The scale is written only
// when it differs.
void CharacterObject::Face(int aDir, Vec3 aSize)
{
    const Vec3 lScale(aSize.x * float(aDir), aSize.y, aSize.z);
    if (GetEntity().GetLocalScale() != lScale) {
        GetEntity().SetLocalScale(lScale);
    }
}

// The listed states block walking outright. In the others m_bDoMoveStop decides.
bool CharacterObject::IsMoveCondition() const
{
    switch (m_eObjectState) {
    case eOBJECT_STATE::DAMEGED:
    case eOBJECT_STATE::LEFT_HAND:
    case eOBJECT_STATE::RIGHT_HAND:
    case eOBJECT_STATE::DIE:
    case eOBJECT_STATE::DASH:
        return false;
    default:
        return !m_bDoMoveStop;
    }
}

// A missing body, an air stop, a stun or a fade-out that holds the scene each suspend movement.
// MoveUpdate then does not even turn the character.
bool CharacterObject::IsBodyHeld() const
{
    const Ref<FadeEventObject> lFade = EventUtility::Instance().mCurrentFadeEventObject;
    return !m_Rigidbody2D || m_bAirStop || m_bStuned || (lFade && lFade->IsFadeOutHold());
}

bool CharacterObject::KeepsFacing() const
{
    return m_eObjectState == eOBJECT_STATE::GUARD || m_eObjectState == eOBJECT_STATE::ACHERY;
}

// Walking happens only in a state that is neither NORMAL nor locked. In those, the method just
// restores the facing and size and leaves, so the state must already have changed before a press
// moves anyone. NORMAL also lifts m_bDoMoveStop.
void CharacterObject::MoveUpdate()
{
    if (IsBodyHeld() || IsDown()) {
        return;
    }
    if (m_eObjectState == eOBJECT_STATE::NORMAL) {
        m_bDoMoveStop = false;
    }
    const Vec3 lSize = GlobalStatic::DEFAULT_GAME_GRAPHICS_SCALE * m_fScale;
    if (m_eObjectState == eOBJECT_STATE::NORMAL || !IsMoveCondition()) {
        Face(GetDir(), lSize);
        return;
    }

    const bool lWantsToWalk = m_bDoRight || m_bDoLeft;
    if (lWantsToWalk && !KeepsFacing()) {
        Face(m_bDoRight ? -1 : 1, m_bCharacterCreateScene ? GlobalStatic::CHARACTER_CREATE_SCENE_PLAYER_SCALE : lSize);
    }
    // Against a wall the character still turns, but it is neither pushed nor shown running.
    const bool lRun = lWantsToWalk && !m_bHitWall;
    if (lRun) {
        m_vMovingVec = {m_bDoRight ? m_fAccSpeed : -m_fAccSpeed, 0};
        DoMove(m_bDoLeft ? -1 : 1);
    }
    // Sideways movement wins over vertical, so a ladder gets input only when neither left nor
    // right is held.
    const float lVertical = lWantsToWalk ? 0 : m_bDoUp ? 1 : m_bDoDown ? -1 : 0;
    MovingProcess(lRun, lVertical, m_fMaxMoveSpeed * LoadFactor(), lRun ? 1 : 0);
}

// An edge angle of 180 is flat and gives no tilt. At 140 the tilt is (180 - 140) * 0.25 = 10
// towards the right and -10 towards the left. An angle of 0 or less counts as flat too.
void CharacterObject::DoMove(float aDir)
{
    if (m_Rigidbody2D) {
        // On a slope the push tilts by a quarter of its angle.
        const float lTilt = m_fEdgeAngle > 0 ? (180 - m_fEdgeAngle) * 0.25F * aDir : 0;
        m_vResultMovingVec = Rotated(m_vMovingVec, lTilt);
        m_Rigidbody2D->AddForce(m_vResultMovingVec);
    }
}

// Both inputs are stored before the early returns, so they stay current even without a body or
// animator. The order further down matters: ClimbUpdate settles m_bClimbing, which the run and
// walk flags then read.
void CharacterObject::MovingProcess(bool aRun, float aVertical, float aMaxMoveSpeed, float aInputRatio)
{
    m_fCurrentVerticalValue = aVertical;
    m_bCurrentRuningState = aRun;
    if (!m_Rigidbody2D) {
        return;
    }
    if (!m_Animator) {
        LogManager::PushString("m_Animator is null", eLogType::Error);
        return;
    }
    const bool lRun = aRun && aInputRatio >= 0.01F;
    const bool lCreep = aVertical < 0 && m_bLandChecker;
    if (aRun) {
        const float lGuardShare = m_eObjectState == eOBJECT_STATE::GUARD ? kGuardSpeedShare : 1;
        // The shares multiply: a top speed of 5 at full input becomes 5 * 0.5 * 0.4 = 1 when
        // guarding and creeping at once. MoveUpdate sends no vertical input while walking, so
        // creeping needs a caller that passes both.
        LimitHorizontalSpeed(aMaxMoveSpeed * aInputRatio * lGuardShare * (lCreep ? kCreepSpeedShare : 1));
    }
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_DASH, false);

    const float lVertical = aRun && m_bClimbing ? 0 : aVertical;
    ClimbUpdate(lVertical, lRun);
    // lVertical still carries the press, although ClimbUpdate may have cleared m_bDoDown by now.
    FloorUpdate(lVertical);
    SetRunAnimaionState(lRun, lRun && (lCreep || IsOverloaded()));
}

// Caps the speed and keeps its direction: -5 under a limit of 3 becomes -3. Vertical speed is left
// alone so that falls and jumps are not slowed. The body must exist, which MovingProcess has
// checked.
void CharacterObject::LimitHorizontalSpeed(float aLimit)
{
    const Vec2 lVelocity = m_Rigidbody2D->GetVelocity();
    if (std::abs(lVelocity.x) > aLimit) {
        m_Rigidbody2D->SetVelocity({std::copysign(aLimit, lVelocity.x), lVelocity.y});
    }
}

void CharacterObject::SetRunAnimaionState(bool aRun, bool aWalkResult)
{
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_RUN, aRun && !m_bClimbing);
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_WALK, aWalkResult && !m_bClimbing);
}

void CharacterObject::StopHorizontalMove()
{
    m_bDoLeft = false;
    m_bDoRight = false;
}

void CharacterObject::StopVerticalMove()
{
    m_bDoUp = false;
    m_bDoDown = false;
}

// On a floor object this also sets m_bDoJump. FloorUpdate uses it up for a drop when the press is
// downward, and otherwise JumpUpdate turns it into a jump.
void CharacterObject::DoVerticalMove(bool aUp)
{
    m_bDoUp = aUp;
    m_bDoDown = !aUp;
    if (m_CurrentFloor) {
        m_bDoJump = true;
    }
    StopHorizontalMove();
}

void CharacterObject::ClimbUpdate(float aClimbInputValue, bool aRun)
{
    if (!m_Rigidbody2D) {
        return;
    }
    // Climbing starts with a vertical press at a ladder and then lasts without one, so the
    // character can hang still. Running or losing the ladder ends it.
    m_bClimbing = m_CurrentLadder && !aRun && (m_bClimbing || aClimbInputValue != 0);
    if (!m_bClimbing) {
        ReleaseClimb();
        return;
    }
    const Vec3 lPosition = GetEntity().GetPosition();
    if (const float lLadderX = m_CurrentLadder->GetEntity().GetPosition().x; lPosition.x != lLadderX) {
        GetEntity().SetPosition(Vec2(lLadderX, lPosition.y));
    }
    // With an acceleration of 10 and a top speed of 3, full input climbs at 3 or -3. No input
    // gives 0, which also freezes the climbing clip.
    const float lSpeed = std::max(std::min(m_fAccSpeed * aClimbInputValue, m_fMaxMoveSpeed), -m_fMaxMoveSpeed);
    SetAnimatorSpeed(std::abs(lSpeed));
    // Without this, a character hanging still would be pulled down. ReleaseClimb recognises a
    // climb that has just ended by the changed gravity.
    m_Rigidbody2D->SetGravityScale(0);
    m_Rigidbody2D->SetVelocity({0, lSpeed});
}

// Runs on every pass without a climb, not only on leaving a ladder, so it must be harmless to
// repeat. Vertical presses are dropped each time.
void CharacterObject::ReleaseClimb()
{
    if (m_eObjectState == eOBJECT_STATE::NORMAL) {
        SetAnimatorSpeed(m_fAnimationSpeed);
    }
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_TWOHANDED, m_bChangeStance);
    if (m_Rigidbody2D && m_Rigidbody2D->GetGravityScale() != m_fGravityScale) {
        m_Rigidbody2D->SetGravityScale(m_fGravityScale);
        // A person leaves a ladder in other states too, and its clips must not stay stopped.
        SetAnimatorSpeed(m_fAnimationSpeed);
    }
    StopVerticalMove();
}

// m_bDoJump is cleared before the drop, so one press drops through once and does not turn into a
// jump.
void CharacterObject::FloorUpdate(float aClimbInputValue)
{
    if (aClimbInputValue < 0 && m_CurrentFloor && m_bDoJump) {
        m_bDoJump = false;
        m_CurrentFloor->DropDown(*this);
        LogManager::PushString("## aClimbInputValue : " + ToText(aClimbInputValue));
    }
}

Ref<Collider> CharacterObject::FeetCollider() const
{
    return m_GroundChecker ? m_GroundChecker->GetComponent<EdgeCollider>() : nullptr;
}

// Switches the feet only. IsFalling also requires the body capsule to be a trigger, so it does not
// become true through this call alone.
void CharacterObject::SetFalling(bool aFall)
{
    if (const Ref<Collider> lFeet = FeetCollider()) {
        lFeet->SetTrigger(aFall);
    }
}

bool CharacterObject::IsFalling() const
{
    const Ref<Collider> lFeet = FeetCollider();
    const Ref<CapsuleCollider> lBody = GetComponent<CapsuleCollider>();
    return lFeet && lFeet->IsTrigger() && lBody && lBody->IsTrigger();
}

// Stamina is only checked here, not taken. Nor is the state set: DashUpdate drives the speed once
// the state is DASH.
void CharacterObject::DoDash()
{
    if (!m_Rigidbody2D || (m_eObjectState != eOBJECT_STATE::RUN && m_eObjectState != eOBJECT_STATE::NORMAL)) {
        return;
    }
    if (!isEnoughStaminaWithRawData(GetNeedDashStamina())) {
        SpwanNotEnoughStamina();
        return;
    }
    PlayAnimation(GlobalStatic::ANIMATION_STATE_DASH);
    m_bStopStaminaRegain = true;
    m_fDashSpeed = m_fOrgDashSpeed;
    // The hop is for grounded characters that are not overloaded.
    if (!IsOverloaded() && m_bLandChecker) {
        m_Rigidbody2D->AddForce({0, kDashHopForce});
    }
}

// Sets the speed anew on each call, so the dash is not slowed by friction or pushes, and the load
// scales it.
void CharacterObject::DashUpdate()
{
    if (m_eObjectState == eOBJECT_STATE::DASH && GetEntity().GetLocalScale().x != 0) {
        SetForwardSpeed(DashSpeedFactor(WeightRate()) * m_fDashSpeed);
    }
}

// Leaves a forward speed of 2 rather than a standstill.
void CharacterObject::DoStopHorizontal()
{
    SetForwardSpeed(2);
}

// Forward is against the sign of GetDir: with direction 1, a speed of 3 becomes -3 on x. The
// vertical speed is kept.
void CharacterObject::SetForwardSpeed(float aSpeed)
{
    if (m_Rigidbody2D) {
        m_Rigidbody2D->SetVelocity({float(-GetDir()) * aSpeed, m_Rigidbody2D->GetVelocity().y});
    }
}

} // namespace tumble
