/*
 * Launches the ball and times the first moments of its flight. SetBallPhysicsInfo and
 * ReserveForceValue store spin, impact and force ratios, which must be in place before Shot turns
 * them into a push and a torque. Shot clears the results of the last run, frees the body, applies
 * the forces and then schedules the delayed calls. Only DoAfter moves the game to AFTER_SHOT, and
 * only from then on do contacts count as those of a launched ball.
 */
#include "actors/character/CharacterObject.h"
#include "actors/sensors/GroundChecker.h"
#include "combat/ball/BallObject.h"
#include "combat/ball/ShotControlUI.h"
#include "combat/ball/ShotFormulas.h"
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/base/Strings.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/graphics/TrailView.h"
#include "platform/physics/Body.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "ui/UiObjectUtility.h"

namespace tumble {
namespace {

constexpr float kLeastForceRatio = 0.01F;
constexpr float kSlowMotionScale = 0.005F;
constexpr float kSecondsBeforeCollapse = 3;

} // namespace

// aRush is kept as mImpact, which later scales the push, becomes the angular drag and decides
// whether there is slow motion.
void BallObject::SetBallPhysicsInfo(float aSpin, float aRush)
{
    mSpin = aSpin;
    mImpact = aRush;
}

// Raises each ratio to at least 0.01 and returns what was stored: (0, 0.6) becomes {0.01, 0.6}.
// There is no upper limit.
std::array<float, 2> BallObject::ReserveForceValue(float aX, float aY)
{
    mForceX = std::max(kLeastForceRatio, aX);
    mForceY = std::max(kLeastForceRatio, aY);
    return {mForceX, mForceY};
}

void BallObject::Shot()
{
    // The run may have been given up during the swing.
    if (!mRigidbody || CommonGameEngine::Instance().mGameShotState >= eSHOT_STATE::GAME_END) {
        return;
    }
    mCombo = 0;
    mHitTheKingCount = 0;
    mListBallResults.clear();
    m_bFirstBound = false;
    // Must come before the forces, because a body with fixed rotation would not respond to the
    // torque.
    FreeBody();
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::BALL_HIT);

    const Vec2 lPush(mUsingObject->GetHorizontalPower() * mForceX, mUsingObject->GetVerticalPower() * mForceY);
    const float lBackSpin = mUsingObject->GetBackSpinPower();
    // The torque is worked out from the push before impact is applied.
    const float lTorque = LaunchTorque(lPush, mSpin, lBackSpin);
    LogManager::PushString(Format("### lSpin : {0}", SpinPower(lPush, lBackSpin)));
    LogManager::PushString(Format("### mSpinRate : {0}", mSpin));
    LogManager::PushString(Format("### SpinResult : {0}{1}", MeterSpin(lPush, mSpin, lBackSpin), lBackSpin));
    // With a power of 500, a ratio of 0.8 and an impact of 1.1, the horizontal push is 500 * 0.8 *
    // 1.1 = 440. It is stored because BallStrikingParticle needs it for the direction of the dust.
    mPreResultVector = lPush * mImpact;
    mRigidbody->AddForce(mPreResultVector);
    mRigidbody->AddTorque(lTorque);
    mRigidbody->SetAngularDrag(mImpact);
    m_bLaunchPending = true;

    ScheduleFlight();
    BallStrikingParticle();
    if (const Ref<ShotControlUI> lControl = UiObjectUtility::Instance().GetShotControlUI()) {
        lControl->DisableUIs();
    }
}

void BallObject::FreeBody()
{
    mUsingObject->m_bChangeStance = false;
    mUsingObject->m_bDoJump = true;
    mUsingObject->m_bAirChecker = true;
    // With the feet switched off, the body meets the ground only with its other colliders.
    if (const Ref<EdgeCollider> lFeet = mGroundChecker ? mGroundChecker->GetComponent<EdgeCollider>() : nullptr) {
        lFeet->SetEnabled(false);
    }
    for (const Ref<Collider>& lCollider : GetEntity().GetComponents<Collider>()) {
        lCollider->SetBounce(m_fFlightBounce);
    }
    mRigidbody->SetFixedRotation(false);
    SetPeopleSolid(true);
    if (mTrail) {
        mTrail->SetEnabled(true);
    }
}

// A perfect impact delays the flight state by the mean of the two force ratios: 0.8 and 0.6 give
// 0.7, and the collapse check then comes at 3.7. Any other shot uses 0 and 3.
void BallObject::ScheduleFlight()
{
    constexpr float kShakeSeconds = 0.1F;
    constexpr float kShakePower = 4;
    float lSlowSeconds = 0;
    if (mImpact >= kPerfectImpact) {
        lSlowSeconds = (mForceX + mForceY) / 2;
        m_bSlowMotion = true;
        Time::SetScale(kSlowMotionScale);
        CallAfterSec(&BallObject::TimeNormal, lSlowSeconds);
        GraphicsUtility::Instance().DoScreenShake(kShakeSeconds, kShakePower);
    }
    CallAfterSec(&BallObject::DoAfter, lSlowSeconds);
    CallAfterSec(&BallObject::DoAbsoluteGameOverCheck, lSlowSeconds + kSecondsBeforeCollapse);
}

void BallObject::CallAfterSec(void (BallObject::*aMethod)(), float aSec)
{
    // Holds a reference and tests it when the call is due, so that nothing is called on a ball
    // that no longer exists.
    const auto lCall = [lBall = Ref<BallObject>(this), aMethod] {
        if (lBall) {
            (*lBall.*aMethod)();
        }
    };
    CommonGameEngine::Instance().CallAfterSec(lCall, aSec);
}

// None of the three delayed calls may touch a run that has ended in the meantime.

void BallObject::DoAfter()
{
    eSHOT_STATE& lState = CommonGameEngine::Instance().mGameShotState;
    // Relies on the order of the enum: taking the greater state never sets a finished run back to
    // AFTER_SHOT.
    lState = std::max(lState, eSHOT_STATE::AFTER_SHOT);
}

void BallObject::DoAbsoluteGameOverCheck()
{
    mAbsoluteGameOverButton = CommonGameEngine::Instance().mGameShotState == eSHOT_STATE::AFTER_SHOT;
}

// A screen that has frozen time since the shot keeps it frozen.
void BallObject::TimeNormal()
{
    // The flag is cleared whatever the scale is, so a second call does nothing. The scale is reset
    // only if it is still the one ScheduleFlight set.
    if (std::exchange(m_bSlowMotion, false) && Time::GetScale() == kSlowMotionScale) {
        Time::SetScale(GlobalStatic::NORMAL_TIME_SCALE);
    }
}

void BallObject::ShotParticle()
{
    for (const char* lTag : {"StrikingFlash", "JumpParticle"}) {
        GraphicsUtility::Instance().SpwanParticle(GetEntity().GetPosition(), lTag);
    }
}

// Starts from the push stored by Shot, so it is of use only after that. A missing body counts as
// having no drag.
Vec2 BallObject::GetPreVelocity() const
{
    return PredictPoint(GetEntity().GetPosition(), mPreResultVector, Physics::GetGravity(),
                        mRigidbody ? mRigidbody->GetLinearDrag() : 0,
                        Time::kPhysicsStep * Physics::kVelocityIterations);
}

void BallObject::BallStrikingParticle()
{
    constexpr float kDustSpeed = 30;
    mShootDust = GraphicsUtility::Instance().SpwanParticle(GetEntity().GetPosition(), "ShootDust");
    if (!mShootDust) {
        return;
    }
    const Vec2 lWay = Normalized(GetPreVelocity());
    // Only an emitter with one fixed rotation is turned to the flight; one with a real spread
    // keeps it.
    if (Spread& lRotation = mShootDust->GetComponent<ParticleEmitter>()->rotation; lRotation.least == lRotation.most) {
        lRotation = {AngleOf(lWay), AngleOf(lWay)};
    }
    if (const Ref<ParticleEmitter> lDusts = GetPart<ParticleEmitter>(mShootDust->FindChild("Dusts"))) {
        // Stronger shots throw the dust further: a direction of (0.6, 0.8) with ratios 0.5 and 1
        // gives a drift of (9, 24).
        lDusts->driftScale = lWay * kDustSpeed * Vec2(mForceX, mForceY);
    }
}

} // namespace tumble
