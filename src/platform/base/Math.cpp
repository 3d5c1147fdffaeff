/*
 * Does plane geometry with affine maps held as two axes and an origin, moves values towards a
 * goal, and converts angles and numbers. The functions keep no state between calls, and angles are
 * taken and given in degrees.
 */
#include "platform/base/Math.h"

#include <limits>

namespace tumble {

Affine Affine::Compose(Vec2 aPosition, float aDegrees, Vec2 aScale)
{
    if (aDegrees == 0) {
        return {{aScale.x, 0}, {0, aScale.y}, aPosition};
    }
    const float lCos = std::cos(aDegrees * kRadiansPerDegree);
    const float lSin = std::sin(aDegrees * kRadiansPerDegree);
    // Scales first, then turns: 90 degrees with a scale of (2, 1) gives the axes (0, 2) and (-1,
    // 0).
    return {{lCos * aScale.x, lSin * aScale.x}, {-lSin * aScale.y, lCos * aScale.y}, aPosition};
}

Rect Affine::Bounds(const Rect& aRect) const
{
    const Vec2 lCenter = Point(aRect.Center());
    // Absolute values add up both axes' reach however the map turns or mirrors: a 4 by 2 rectangle
    // turned 90 degrees gets a reach of (1, 2), so bounds of 2 by 4.
    const Vec2 lReach{(std::abs(xAxis.x * aRect.w) + std::abs(yAxis.x * aRect.h)) / 2,
                      (std::abs(xAxis.y * aRect.w) + std::abs(yAxis.y * aRect.h)) / 2};
    return Rect::Between(lCenter - lReach, lCenter + lReach);
}

Affine Affine::Inverse() const
{
    const float lArea = Determinant();
    Affine lInverse;
    // A flat map has no inverse; the axes then stay those of a default Affine.
    if (std::abs(lArea) > 1e-20F) {
        lInverse.xAxis = Vec2(yAxis.y, -xAxis.y) / lArea;
        lInverse.yAxis = Vec2(-yAxis.x, xAxis.x) / lArea;
    }
    // Must follow the axes, which Direction uses here.
    lInverse.origin = -lInverse.Direction(origin);
    return lInverse;
}

float Lerp(float aFrom, float aTo, float aFraction)
{
    return aFrom + (aTo - aFrom) * Clamp01(aFraction);
}

Vec2 Lerp(Vec2 aFrom, Vec2 aTo, float aFraction)
{
    return aFrom + (aTo - aFrom) * Clamp01(aFraction);
}

Vec3 Lerp(Vec3 aFrom, Vec3 aTo, float aFraction)
{
    return aFrom + (aTo - aFrom) * Clamp01(aFraction);
}

Color Lerp(const Color& aFrom, const Color& aTo, float aFraction)
{
    return {Lerp(aFrom.r, aTo.r, aFraction), Lerp(aFrom.g, aTo.g, aFraction), Lerp(aFrom.b, aTo.b, aFraction),
            Lerp(aFrom.a, aTo.a, aFraction)};
}

float MoveTowards(float aFrom, float aTo, float aMaxStep)
{
    // Lands exactly on the goal within one step: by 3 towards 10, 0 gives 3 and 9 gives 10.
    return std::abs(aTo - aFrom) <= aMaxStep ? aTo : aFrom + std::copysign(1.0F, aTo - aFrom) * aMaxStep;
}

Vec2 MoveTowards(Vec2 aFrom, Vec2 aTo, float aMaxStep)
{
    return glm::distance(aFrom, aTo) <= aMaxStep ? aTo : aFrom + Normalized(aTo - aFrom) * aMaxStep;
}

// Solves a critically damped spring exactly, so long frames stay stable. The caller must keep
// aVelocity from one call to the next.
float SmoothApproach(float aFrom, float aTo, float& aVelocity, float aSmoothTime, float aDelta)
{
    const float lRate = 2 / std::max(aSmoothTime, 1e-4F);
    const float lOffset = aFrom - aTo;
    const float lPush = (aVelocity + lRate * lOffset) * aDelta;
    const float lDecay = std::exp(-lRate * aDelta);
    aVelocity = (aVelocity - lRate * lPush) * lDecay;
    // From 0 to 10 with a smooth time of 1 and a delta of 0.5, this is 10 - 20 * 0.368, about
    // 2.64.
    return aTo + (lOffset + lPush) * lDecay;
}

Vec2 Normalized(Vec2 aVector)
{
    const float lLength = glm::length(aVector);
    // Too short a vector gives zero, so the result does not always have length 1.
    return lLength > 1e-5F ? aVector / lLength : Vec2(0, 0);
}

Vec2 Rotated(Vec2 aVector, float aDegrees)
{
    return Affine::Compose({0, 0}, aDegrees, {1, 1}).Direction(aVector);
}

float AngleOf(Vec2 aVector)
{
    return std::atan2(aVector.y, aVector.x) * kDegreesPerRadian;
}

float WrapDegrees(float aDegrees)
{
    // Gives -180 to 180: 270 becomes -90.
    return std::remainder(aDegrees, 360.0F);
}

int TruncateToInt(double aValue)
{
    using Limits = std::numeric_limits<int>;
    // Converting an out-of-range double to int is undefined, hence the clamp; NaN would pass
    // through it and is caught first.
    return std::isnan(aValue) ? 0 : int(std::clamp<double>(aValue, Limits::min(), Limits::max()));
}

int RoundToInt(double aValue)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return TruncateToInt(std::nearbyint(aValue));
}

} // namespace tumble
