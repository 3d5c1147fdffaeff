#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace tumble {

// Both start at zero. A Vec3 converts to a Vec2 by itself; the other way is Vec3(aVec2, z).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kRadiansPerDegree = kPi / 180.0F;
inline constexpr float kDegreesPerRadian = 180.0F / kPi;

// A colour or a tint. Channels may lie outside 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int aR, int aG, int aB, int aA = 255)
    {
        return {float(aR) / 255, float(aG) / 255, float(aB) / 255, float(aA) / 255};
    }
    constexpr Color WithAlpha(float aAlpha) const { return {r, g, b, aAlpha}; }
    constexpr Color operator*(const Color& aBy) const { return {r * aBy.r, g * aBy.g, b * aBy.b, a * aBy.a}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGray{0.5F, 0.5F, 0.5F, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};
inline constexpr Color kYellow = Color::FromBytes(255, 235, 4);
} // namespace colors

// An upright rectangle, from its corner of least x and y.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    static Rect Between(Vec2 aMin, Vec2 aMax) { return {aMin.x, aMin.y, aMax.x - aMin.x, aMax.y - aMin.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + w, y + h}; }
    Vec2 Size() const { return {w, h}; }
    Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    bool Contains(Vec2 aAt) const { return aAt.x >= x && aAt.x <= x + w && aAt.y >= y && aAt.y <= y + h; }
    bool Overlaps(const Rect& aIt) const
    {
        return x < aIt.x + aIt.w && aIt.x < x + w && y < aIt.y + aIt.h && aIt.y < y + h;
    }
    bool operator==(const Rect&) const = default;
};

// A map of the plane: where the two axes and the origin land.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine Compose(Vec2 aPosition, float aDegrees, Vec2 aScale);
    Vec2 Point(Vec2 aPoint) const { return Direction(aPoint) + origin; }
    Vec2 Direction(Vec2 aIt) const { return {xAxis.x * aIt.x + yAxis.x * aIt.y, xAxis.y * aIt.x + yAxis.y * aIt.y}; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // The smallest upright rectangle that holds the mapped one.
    Rect Bounds(const Rect& aRect) const;
    // A map that flattens the plane has no inverse; its answer only takes the origin back.
    Affine Inverse() const;
    Affine operator*(const Affine& aIn) const
    {
        return {Direction(aIn.xAxis), Direction(aIn.yAxis), Point(aIn.origin)};
    }
    bool operator==(const Affine&) const = default;
};

inline float Clamp01(float aValue)
{
    return std::clamp(aValue, 0.0F, 1.0F);
}

// The fraction is clamped to 0..1.
float Lerp(float aFrom, float aTo, float aFraction);
Vec2 Lerp(Vec2 aFrom, Vec2 aTo, float aFraction);
Vec3 Lerp(Vec3 aFrom, Vec3 aTo, float aFraction);
Color Lerp(const Color& aFrom, const Color& aTo, float aFraction);

float MoveTowards(float aFrom, float aTo, float aMaxStep);
Vec2 MoveTowards(Vec2 aFrom, Vec2 aTo, float aMaxStep);
// One step of a critically damped spring that arrives in about aSmoothTime seconds.
float SmoothApproach(float aFrom, float aTo, float& aVelocity, float aSmoothTime, float aDelta);

// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 aVector);
Vec2 Rotated(Vec2 aVector, float aDegrees);
// Degrees counter-clockwise from the positive x axis, -180 to 180.
float AngleOf(Vec2 aVector);
// The same angle within -180 to 180.
float WrapDegrees(float aDegrees);

// Toward zero, and to the nearest with halves to even. Both stop at the 32-bit limits, and NaN gives 0.
int TruncateToInt(double aValue);
int RoundToInt(double aValue);

} // namespace tumble
