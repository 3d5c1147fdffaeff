#pragma once

#include <cstdint>
#include <limits>

namespace tumble {

// Gold, experience and fame grow without bound over many lives; they stop at the 32-bit limits
// rather than wrap round.

constexpr int SaturateToInt(std::int64_t aValue)
{
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    return aValue < lowest ? lowest : aValue > highest ? highest : static_cast<int>(aValue);
}

constexpr int SaturatingAdd(int aLeft, int aRight)
{
    return SaturateToInt(std::int64_t{aLeft} + aRight);
}

constexpr int SaturatingSubtract(int aLeft, int aRight)
{
    return SaturateToInt(std::int64_t{aLeft} - aRight);
}

constexpr int SaturatingMultiply(int aLeft, int aRight)
{
    return SaturateToInt(std::int64_t{aLeft} * aRight);
}

} // namespace tumble
