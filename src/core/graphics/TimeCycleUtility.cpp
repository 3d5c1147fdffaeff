/*
 * Advances the time of day each frame and derives the sky's tint and the lamps' strength from it.
 * ChangeTime keeps a fixed order: clock, factors, background, lights, each step reading what the
 * earlier ones stored. The layers and lamps are held by GraphicsUtility, and those that are absent
 * are passed over.
 */
#include "core/graphics/TimeCycleUtility.h"

#include "combat/ball/BallObject.h"
#include "core/CommonGameEngine.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/base/Clock.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/SpriteView.h"
#include "world/events/EventUtility.h"

namespace tumble {

namespace {

constexpr float kDay = 86400;
constexpr float kNoon = 43200;
constexpr float kCloudsGather = 18000;
constexpr float kCloudsScatter = 61200;
constexpr float kFlightSpeedUp = 10000;
constexpr float kBrightestSun = 0.9F;

// The ball, from its launch until it first bounces.
Ref<BallObject> GetBallInFirstFlight()
{
    if (CommonGameEngine::Instance().mGameShotState != eSHOT_STATE::AFTER_SHOT) {
        return nullptr;
    }
    const Ref<BallObject> lBall = EventUtility::Instance().mCurrentBallObject;
    return lBall && !lBall->m_bFirstBound ? lBall : nullptr;
}

void Tint(const Ref<Entity>& aLayer, Color aColor)
{
    if (const Ref<SpriteView> lView = GetPart<SpriteView>(aLayer)) {
        lView->color = aColor;
    }
}

void SetIntensity(const Ref<Entity>& aLamp, float aIntensity)
{
    if (const Ref<Light> lLight = GetPart<Light>(aLamp)) {
        lLight->intensity = aIntensity;
    }
}

} // namespace

void TimeCycleUtility::SetTime()
{
    mOneDayCycleSec = static_cast<float>(Clock::Now().SecondsOfDay());
    m_fCarry = 0;
    if (const Ref<BallObject> lBall = EventUtility::Instance().mCurrentBallObject) {
        lBall->mPassingTime = 0;
    }
}

void TimeCycleUtility::ChangeTime()
{
    AdvanceClock();
    UpdateFactors();
    SetBgColorUpdate(Lerp(mFogNight, mFogDay, mAlphaCycle));
    UpdateLights();
}

void TimeCycleUtility::AdvanceClock()
{
    float lStep = Time::RealDelta() * mOneSecSpeed;
    if (const Ref<BallObject> lBall = GetBallInFirstFlight()) {
        // At normal speed a 0.01 second frame moves the clock by 100 seconds, so a whole day
        // passes in 8.64 seconds of flight.
        lStep *= kFlightSpeedUp;
        lBall->mPassingTime += lStep;
    }
    // Floats near 86400 lie about 0.008 apart, so a step of 0.003 would round away and the clock
    // would stand still at high frame rates. The sum is made in double, and what the float drops
    // is carried to the next frame.
    const double lNow = m_fCarry + mOneDayCycleSec + lStep;
    mOneDayCycleSec = static_cast<float>(lNow);
    m_fCarry = lNow - mOneDayCycleSec;
    if (mOneDayCycleSec > kDay) {
        mOneDayCycleSec = 0;
        ++mDays;
    }
}

void TimeCycleUtility::UpdateFactors()
{
    // 0 at midnight and 1 at noon. At 21600 it is 0.5, which gives an intensity of 1 and an alpha
    // of 0.65.
    const float lDaylight = 1 - std::abs(kNoon - mOneDayCycleSec) / kNoon;
    mIntensity = 2 * lDaylight;
    mAlphaCycle = 1.3F * lDaylight;
    // Clouds fade in from 18000 to 36000 and out from 61200 to 73440; at 27000 and at 67320 the
    // factor is 0.5. Up to 18000 neither branch runs and the last value stays.
    if (mOneDayCycleSec > kCloudsScatter) {
        mCloudAlphaCycle = Clamp01(1 + 5 * (kCloudsScatter - mOneDayCycleSec) / kCloudsScatter);
    } else if (mOneDayCycleSec > kCloudsGather) {
        mCloudAlphaCycle = Clamp01(mOneDayCycleSec / kCloudsGather - 1);
    }
}

void TimeCycleUtility::SetBgColorUpdate(Color aColor) const
{
    const Ref<Entity> lDaySky = GraphicsUtility::Instance().mBgBaseLayer;
    if (!lDaySky) {
        return;
    }
    // The night layers get the opposite alpha, so they fade in as the day sky fades out.
    const Color lNight = aColor.WithAlpha(1 - aColor.a);
    Tint(lDaySky, aColor);
    Tint(lDaySky->FindChild("Bg0"), lNight);
    Tint(lDaySky->FindChild("Bg2"), lNight);
    Tint(lDaySky->FindChild("Bg3"), aColor.WithAlpha(mCloudAlphaCycle));
}

void TimeCycleUtility::UpdateLights() const
{
    const GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    // The sun reaches its cap at 19440 and leaves it at 66960.
    SetIntensity(lGraphics.mMainBatchedDirLignt, std::min(mIntensity, kBrightestSun));
    SetIntensity(lGraphics.mBallObjectPointLight, (1 - mIntensity) * 1.5F);
}

} // namespace tumble
