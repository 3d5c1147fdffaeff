/*
 * Carries out the state a person is in, by setting the wishes to walk, climb, strike or guard.
 * AiUpdate calls AiActionUpdate once the readings on the target are fresh, and the state picks the
 * handler. A handler either sets wishes or goes back to CheckState for a new decision. Waits run
 * as routines, and each kind has a flag that keeps a second one from starting while the first is
 * pending.
 */
#include "actors/people/NpcPlayer.h"
#include "core/GlobalStatic.h"
#include "platform/base/Log.h"
#include "platform/physics/Body.h"

namespace tumble {
namespace {

// Far above the 0.2 at which DoCurrentStateAction orders a retreat, so that a person does not
// waver between fleeing and fighting around one value. With a maximum of 100 he turns away at 20
// and comes back at 90.
constexpr float kRestedStaminaRatio = 0.9F;
constexpr float kPatrolSeconds = 5;

} // namespace

void NpcPlayer::AiActionUpdate()
{
    if (IsBreakCondition()) {
        return;
    }
    switch (GetState()) {
    case eOBJECT_STATE::NONE:
    case eOBJECT_STATE::NORMAL:
        CheckState();
        break;
    case eOBJECT_STATE::LEFT_HAND:
    case eOBJECT_STATE::AI_LEFT_HAND:
        Attack(m_bDoLeftHand);
        break;
    case eOBJECT_STATE::RIGHT_HAND:
    case eOBJECT_STATE::AI_RIGHT_HAND:
        Attack(m_bDoRightHand);
        break;
    case eOBJECT_STATE::GUARD:
        GuardUpdate();
        break;
    case eOBJECT_STATE::DIE:
        StopHorizontalMove();
        break;
    case eOBJECT_STATE::RUN:
        CheckAndMove(false);
        if (IsTargetNear()) {
            // NORMAL makes the next update call CheckState, and the blow is chosen there.
            SetState(eOBJECT_STATE::NORMAL);
        }
        break;
    case eOBJECT_STATE::RETREAT:
        Retreat();
        break;
    case eOBJECT_STATE::PATROL:
        PatrolUpdate();
        break;
    default:
        break;
    }
}

void NpcPlayer::Attack(bool& aDoHandValue)
{
    if (m_TargetBaseObject && m_fTargetDistance < m_fOriginalAttackingRange) {
        Guard(aDoHandValue, true);
    }
}

void NpcPlayer::Guard(bool& aDoHandValue, bool aDoEnable)
{
    CheckDir();
    aDoHandValue = aDoEnable;
    m_bClimbing = false;
    ReleaseClimb();
    m_CurrentLadder = nullptr;
}

// Walks up to the target behind the shield, and lowers it there.
void NpcPlayer::GuardUpdate()
{
    m_fAccSpeed = m_fOrgAccSpeed;
    Guard(m_bDoLeftHand, !IsTargetNear());
    if (IsTargetNear()) {
        GuardRelease();
        CheckState();
    }
    // Guard has just stopped the walk through CheckDir, so the wish to move has to be set after
    // it.
    CheckAndMove(false);
}

void NpcPlayer::PatrolUpdate()
{
    SetMove();
    if (m_TargetBaseObject && m_TargetBaseObject->GetState() != eOBJECT_STATE::DIE) {
        CheckState();
        m_bPatrolRoutineRunning = false;
    } else if (!m_bPatrolRoutineRunning) {
        // With no target found, the decision at the end of the routine leaves the person in
        // PATROL, so the next update starts another one and he turns round again.
        StartRoutine(RunPatrol(kPatrolSeconds));
    }
}

void NpcPlayer::Retreat()
{
    if (GetStaminaRatio() >= kRestedStaminaRatio) {
        StandAndWait();
    } else {
        DoReverseMove();
    }
}

void NpcPlayer::DoFartherWay()
{
    // An archer starts to back away below a quarter of his range but stops only at the full range.
    // With a range of 8 he starts below 2 and goes on until 8.
    if (m_fTargetDistance >= m_fOriginalAttackingRange) {
        StandAndWait();
    } else {
        DoReverseMove();
    }
}

// The direction asked for by aReverse counts on open ground only; on a floor or a ladder it is
// ignored.
void NpcPlayer::CheckAndMove(bool aReverse)
{
    if (m_CurrentFloor) {
        if (m_TargetBaseObject && m_eTargetYPosState == eTARGET_YPOS_STATE::DOWN) {
            DoVerticalMove(false);
        }
    } else if (!m_CurrentLadder) {
        MoveOnOpenGround(aReverse);
    } else if (m_eTargetYPosState == eTARGET_YPOS_STATE::SAME_LINE) {
        StopVerticalMove();
        DoHorizontalMove();
    } else {
        // People only ever climb down.
        DoVerticalMove(false);
    }
}

void NpcPlayer::MoveOnOpenGround(bool aReverse)
{
    // Overwrites the height that AiInfoUpdate found, until the next update measures it again.
    m_eTargetYPosState = eTARGET_YPOS_STATE::SAME_LINE;
    if (m_bRunAwayTarget) {
        // Walking towards a target straight overhead would only swap its side back and forth. The
        // person therefore keeps walking off, turning where he is blocked, until the heights
        // differ by less than 0.7.
        m_bRunAwayTarget = !m_bIsTargetYIntersection;
        if (IsBlocked()) {
            ReverseMovingValue();
        }
        if (IsStoped()) {
            DoHorizontalMove();
        }
        return;
    }
    if (!m_bIsTargetYIntersection && m_bIsTargetXIntersection) {
        m_bRunAwayTarget = true;
        ReverseMovingValue();
    } else {
        DoHorizontalMove();
    }
    // DoHorizontalMove has set the wish towards the target, so turning it round afterwards makes
    // the person back away.
    if (aReverse) {
        ReverseMovingValue();
    }
}

void NpcPlayer::DoHorizontalMove()
{
    m_bDoLeft = m_bIsTargetLeft;
    m_bDoRight = !m_bIsTargetLeft;
}

void NpcPlayer::CheckDir()
{
    // The figure faces left at a positive x scale, so a target on the right needs -1.
    const Vec3 lFacing(m_bIsTargetLeft ? 1 : -1, 1, 1);
    GetEntity().SetLocalScale(GlobalStatic::DEFAULT_GAME_GRAPHICS_SCALE * lFacing * m_fScale);
    StopHorizontalMove();
}

void NpcPlayer::DoOneStamping()
{
    constexpr float kRise = 3.5F;
    OneStep(m_fTargetDistance / 2, kRise);
}

void NpcPlayer::RayCastingProcessUpdate()
{
    CharacterObject::RayCastingProcessUpdate();
    JumpCheck();
}

void NpcPlayer::JumpCheck()
{
    constexpr float kLeapSpeedRatio = 1.5F;
    if (!m_bEdgeBlankCheck || IsStoped() || m_bDoMoveStop || m_bHitTopBlock || m_bDoJump ||
        GetState() == eOBJECT_STATE::GUARD || !m_Animator || !m_bLandChecker || !AttackingCondition()) {
        return;
    }
    if (m_Rigidbody2D) {
        // Sideways speed grows by half and vertical speed is cleared, so (2, -1) becomes (3, 0)
        // before the jump.
        m_Rigidbody2D->SetVelocity({m_Rigidbody2D->GetVelocity().x * kLeapSpeedRatio, 0});
    }
    m_bDoJump = true;
}

bool NpcPlayer::TryAttackAnimation(std::string_view aAnimationName)
{
    // Comes before the test, so the person turns and stops even when the attack is refused.
    CheckDir();
    if (!AttackingCondition()) {
        return false;
    }
    ReadyToAttack();
    DoAttackAnimation(aAnimationName, true);
    return true;
}

void NpcPlayer::StandAndWait(float aSec)
{
    if (!m_bWaitRoutineRunning) {
        StartRoutine(WaitAfterNormalState(aSec));
    }
}

// The waits below may outlast the person's life, and a dead person must not be brought back by them.
Routine NpcPlayer::WaitAfterNormalState(float aSec)
{
    CheckDir();
    m_bWaitRoutineRunning = true;
    co_await GameSeconds{aSec};
    m_bWaitRoutineRunning = false;
    if (GetState() != eOBJECT_STATE::DIE) {
        SetState(eOBJECT_STATE::NORMAL);
    }
}

Routine NpcPlayer::RunPatrol(float aSec)
{
    // A dead target is still set here, so there is no wait and CheckState follows at once.
    if (!m_TargetBaseObject) {
        ReverseMovingValue();
        m_bPatrolRoutineRunning = true;
        co_await GameSeconds{aSec};
    }
    m_bPatrolRoutineRunning = false;
    CheckState();
}

void NpcPlayer::WaitAfterCall(VoidType aMethod, float aSec)
{
    if (!m_bNowAiWait) {
        StartRoutine(DoAiAfterSec(std::move(aMethod), aSec));
    }
}

Routine NpcPlayer::DoAiAfterSec(VoidType aMethod, float aSec)
{
    m_bNowAiWait = true;
    co_await GameSeconds{aSec};
    if (GetState() != eOBJECT_STATE::DIE) {
        Guarded("a person's delayed action", aMethod);
    }
    // Cleared after the action has run, so a WaitAfterCall made from within the action is dropped.
    m_bNowAiWait = false;
}

} // namespace tumble
