#pragma once

#include "data/results/ResultStringData.h"
#include "platform/base/Math.h"

// The arithmetic of the ball shot.
namespace tumble {

// From this impact on, a shot is perfect.
inline constexpr float kPerfectImpact = 0.995F;

struct MeterReading {
    float spin = 0;
    float impact = 0;
};

// The marker runs from -0.5 to 0.5: all impact at the centre, half spin at the ends.
MeterReading ReadMeter(float aMarker);

// aPush is the body's horizontal and vertical power times the sliders' ratios.
float SpinPower(Vec2 aPush, float aBackSpinPower);
// The part of the torque that the meter's spin adds to the equipment's back-spin.
float MeterSpin(Vec2 aPush, float aSpin, float aBackSpinPower);
float LaunchTorque(Vec2 aPush, float aSpin, float aBackSpinPower);
// A point far along the way that the force throws a body, good only for its direction.
Vec2 PredictPoint(Vec2 aStart, Vec2 aForce, Vec2 aGravity, float aLinearDrag, float aStepTime);

// The force that throws the ball on and up again after a strike.
Vec2 StrikeForce(float aDamege, float aBouncePower, float aHorizontalSpeed, bool aKilled);
eBALL_RESULT_TYPE AttackResultType(int aMoral, bool aKilled);

} // namespace tumble
