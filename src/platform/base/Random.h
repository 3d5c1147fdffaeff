#pragma once

#include <cstdint>

namespace tumble {

// The one random generator. The same seed gives the same draws on every machine.
class Random {
public:
    static void Seed(std::uint64_t aSeed);
    // From aMin up to but without aMax; aMin when the range is empty.
    static int Range(int aMin, int aMax);
    // Between the two, in either order.
    static float Range(float aFrom, float aTo);
    // From 0 to 1.
    static float Value();
};

} // namespace tumble
