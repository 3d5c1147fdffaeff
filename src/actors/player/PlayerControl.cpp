// Steering the player: the axes, the one swing, and the swing that launches the ball.
#include "actors/player/PlayerBase.h"
#include "combat/ball/BallObject.h"
#include "combat/equipment/EquipBase.h"
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/input/Input.h"
#include "world/events/EventUtility.h"

namespace tumble {
namespace {

// Every attack of the player plays this state, with the clip of another put behind it.
constexpr std::string_view kSwingState = "TwoHandSwing";
// The only clip that raises DoBallShot.
constexpr std::string_view kLaunchSwing = "LaunchSwing";

} // namespace

bool PlayerBase::IsShotArmed()
{
    // Armed covers each state but BEFORE_SHOT, so steering stays off during the flight and after
    // it too.
    return CommonGameEngine::Instance().mGameShotState != eSHOT_STATE::BEFORE_SHOT;
}

void PlayerBase::MoveUpdate()
{
    if (IsBodyHeld() || !IsMoveCondition()) {
        return;
    }
    const bool lSteered = !IsShotArmed();
    // The axis counts only while a direction flag is up: 0.5 on the axis with both flags down
    // gives 0.
    const float lDirection = lSteered && (m_bDoLeft || m_bDoRight) ? m_fHorizontal : 0;
    if (lDirection != 0 && !KeepsFacing()) {
        // The facing has the opposite sign to the axis: 0.6 on the axis gives a facing of -1.
        Face(lDirection > 0 ? -1 : 1, GlobalStatic::DEFAULT_GAME_GRAPHICS_SCALE);
    }
    m_vMovingVec = {lDirection, 0};
    if (lDirection != 0 && !m_bHitWall) {
        m_vMovingVec *= m_fAccSpeed;
        DoMove(lDirection);
    }
    // Called even when the player stands still or pushes against a wall. At a wall DoMove is
    // skipped, but the first argument still says that the player is trying to walk.
    MovingProcess(lDirection != 0, lSteered ? m_fVertical : 0, m_fMaxMoveSpeed * LoadFactor(), std::abs(lDirection));
}

void PlayerBase::JumpUpdate()
{
    if (m_Animator && (!m_bDoJump || GetAnimatorFlag(GlobalStatic::ANIMATION_STATE_ATTACKING))) {
        return;
    }
    if (!IsShotArmed()) {
        m_fJumpTickInput += Input::GetAxis("Jump") + m_fJumpUpdate;
    }
    // Runs after the shot is armed too, with the input gathered so far; only new input is shut
    // out.
    JumpTick(m_fJumpTickInput);
}

void PlayerBase::AirStateUpdate()
{
    const Ref<BallObject> lBall = EventUtility::Instance().mCurrentBallObject;
    // The comparison relies on the order of the values in eSHOT_STATE. From the first bounce on,
    // the air flags are held off instead of being worked out by the base class.
    if (CommonGameEngine::Instance().mGameShotState >= eSHOT_STATE::AFTER_SHOT && lBall && lBall->m_bFirstBound) {
        SetAnimatorFlagsOff({"Fall", "Jump", "Normal", "Climb"});
    } else {
        CharacterObject::AirStateUpdate();
    }
}

void PlayerBase::RequestLaunchSwing()
{
    // Only notes the wish. LaunchUpdate raises the hand for it, and DoBallShot uses it up.
    m_bLaunchRequested = true;
}

void PlayerBase::LaunchUpdate()
{
    if (!IsShotArmed()) {
        return;
    }
    // A dash sets the body's speed, and would brake the ball.
    m_bDoDash = false;
    if (CommonGameEngine::Instance().mGameShotState != eSHOT_STATE::SHOT_READY) {
        // A request is good only in SHOT_READY; in a later state it is dropped, so it cannot fire
        // late.
        m_bLaunchRequested = false;
    }
    // A swing that was cut short leaves the request standing, so the hand is raised again as soon
    // as the swing state has ended.
    if (m_bLaunchRequested && !IsAnimationState(kSwingState)) {
        m_bClimbing = false;
        m_bDoLeftHand = false;
        m_bDoRightHand = true;
    }
}

void PlayerBase::DoBallShot()
{
    // Reading and clearing in one step gives one shot for each request, even if the clip raises
    // the call twice.
    if (std::exchange(m_bLaunchRequested, false)) {
        CharacterObject::DoBallShot();
    }
}

void PlayerBase::DoPlayHandAnimation()
{
    if (!m_Animator) {
        return;
    }
    const std::string lComposed = m_bLaunchRequested ? std::string(kLaunchSwing) : ResultAnimationString();
    if (lComposed != GlobalStatic::ANI_NAME_GUARD && !m_bBreakHandAction && !m_Animator->IsInState(kSwingState)) {
        SetAttackSpeed(lComposed);
        m_strSwingClipName = ChooseSwing(lComposed);
        // The clip is put in before the state starts, and the test above keeps it from being
        // exchanged under a swing already playing.
        m_Animator->ReplaceClip(kSwingState, m_Animator->GetOwnClip(m_strSwingClipName));
        m_strLastResultHandAnimation = kSwingState;
        DoAttackAnimation(kSwingState, true);
    }
    // Lowered even when no swing began, so a blocked press is not saved up. A launch survives
    // this, as its request is kept apart.
    m_bDoLeftHand = false;
    m_bDoRightHand = false;
}

std::string PlayerBase::ChooseSwing(const std::string& aComposedName) const
{
    // The launch comes first, so a bow in the left hand cannot turn it into an arrow shot.
    if (m_bLaunchRequested) {
        return aComposedName;
    }
    if (!m_bChangeStance && IsBowType(Equipment(eEQUIPMENT_SLOT_TYPE::LEFT_HAND)->m_eWeaponType)) {
        return AimedArrowShotString();
    }
    return aComposedName.empty() ? OrdinaryBlowName() : aComposedName;
}

std::string PlayerBase::OrdinaryBlowName() const
{
    const bool lLeft = m_bDoLeftHand && !m_bChangeStance;
    const ItemBase& lItem = *Equipment(lLeft ? eEQUIPMENT_SLOT_TYPE::LEFT_HAND : eEQUIPMENT_SLOT_TYPE::RIGHT_HAND);
    // With the stance changed the right-hand item decides, even for a left-hand request. A weapon
    // there that is no caster and has no blow name gives TwoHandHeavySwing.
    const std::string lHand = lLeft                                  ? GlobalStatic::PRE_FIX_LEFT
                              : m_bChangeStance && !lItem.IsCaster() ? "TwoHand"
                                                                     : GlobalStatic::PRE_FIX_RIGHT;
    if (!lItem.mIsEquip) {
        return lHand + GlobalStatic::PUNCH_ANIMATION;
    }
    // A hammer has no blow of its own.
    const std::string lWeapon = ResultWeaponString(lItem.m_eWeaponType);
    return lHand + (lWeapon.empty() ? "HeavySwing" : lWeapon);
}

bool PlayerBase::IsAnimationState(std::string_view aAnimationName) const
{
    // While the swing state plays the clip of LaunchSwing, a question about LaunchSwing is asked
    // as one about TwoHandSwing. Other names pass through unchanged.
    return CharacterObject::IsAnimationState(aAnimationName == m_strSwingClipName ? kSwingState : aAnimationName);
}

void PlayerBase::SpwanEquippedBullet()
{
    // The arrow is paid for first, and a bullet appears only if the row could be used.
    if (UseUpRow(GetArrowInventorySlot(), 1, false)) {
        CharacterObject::SpwanEquippedBullet();
    } else if (m_ShootedArrow) {
        DisableDamegeStateArrow();
    }
}

} // namespace tumble
