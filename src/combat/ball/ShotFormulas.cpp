/*
 * Computes the meter's reading, the launch torque, the predicted point and the effect of a strike
 * from its arguments alone, without keeping state. LaunchTorque builds on MeterSpin, and that on
 * SpinPower.
 */
#include "combat/ball/ShotFormulas.h"

namespace tumble {

MeterReading ReadMeter(float aMarker)
{
    constexpr float kMostSpin = 0.5F;
    // The marker can overshoot its end by part of a frame, hence the cap. At 0.2 the reading is
    // spin 0.2 and impact 0.8; at 0.004 it snaps to 0 and 1.
    const float lSpin = std::min(std::abs(aMarker), kMostSpin);
    return 1 - lSpin >= kPerfectImpact ? MeterReading{0, 1} : MeterReading{lSpin, 1 - lSpin};
}

float SpinPower(Vec2 aPush, float aBackSpinPower)
{
    constexpr float kTorquePerPush = 0.0025F;
    return (aPush.x + aPush.y) * kTorquePerPush * aBackSpinPower;
}

float MeterSpin(Vec2 aPush, float aSpin, float aBackSpinPower)
{
    constexpr float kIdleSpin = 0.1F;
    // Spin up to 0.1 adds nothing. A push of (600, 400) with back-spin 2 gives a power of 5, so
    // spin 0.5 adds 2 and LaunchTorque answers 4.
    return SpinPower(aPush, aBackSpinPower) * std::max(aSpin - kIdleSpin, 0.0F);
}

float LaunchTorque(Vec2 aPush, float aSpin, float aBackSpinPower)
{
    return MeterSpin(aPush, aSpin, aBackSpinPower) + aBackSpinPower;
}

Vec2 PredictPoint(Vec2 aStart, Vec2 aForce, Vec2 aGravity, float aLinearDrag, float aStepTime)
{
    constexpr int kSteps = 251;
    const float lDamping = 1 - aStepTime * aLinearDrag;
    Vec2 lPoint = aStart;
    Vec2 lStep = aForce * aStepTime;
    for (int i = 0; i < kSteps; ++i) {
        // Gravity joins the step before the damping, so drag slows it too.
        lStep = lDamping * (aGravity * aStepTime * aStepTime + lStep);
        lPoint += lStep;
    }
    return lPoint;
}

Vec2 StrikeForce(float aDamege, float aBouncePower, float aHorizontalSpeed, bool aKilled)
{
    constexpr float kBasePush = 100;
    constexpr float kPushPerDamege = 0.1F;
    const float lUp = (kBasePush + kPushPerDamege * aDamege) * (aKilled ? 2.0F : 1.0F);
    // With damage 200, bounce 50 and speed 2 this is 320, and the upward force is 490, or 610
    // after a kill.
    const float lOn = (aBouncePower + kBasePush) * aHorizontalSpeed + kPushPerDamege * aDamege;
    return {lOn, aBouncePower + lUp + lOn};
}

eBALL_RESULT_TYPE AttackResultType(int aMoral, bool aKilled)
{
    using enum eBALL_RESULT_TYPE;
    if (aMoral > 0) {
        return aKilled ? KILL_GOOD_ONE : ATTACK_GOOD_ONE;
    }
    if (aMoral < 0) {
        return aKilled ? KILL_BAD_ONE : ATTACK_BAD_ONE;
    }
    return aKilled ? KILL_ONE : ATTACK_ONE;
}

} // namespace tumble
