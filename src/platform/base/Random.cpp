#include "platform/base/Random.h"

#include <random>

namespace tumble {
namespace {

// The standard fixes this engine's numbers but not those of its distributions, so ranges are cut here.
std::mt19937_64& Generator()
{
    static std::mt19937_64 sGenerator{std::random_device{}()};
    return sGenerator;
}

} // namespace

void Random::Seed(std::uint64_t aSeed)
{
    Generator().seed(aSeed);
}

int Random::Range(int aMin, int aMax)
{
    if (aMax <= aMin) {
        return aMin;
    }
    const auto lCount = std::uint64_t(std::int64_t(aMax) - aMin);
    return int(aMin + std::int64_t(Generator()() % lCount));
}

float Random::Range(float aFrom, float aTo)
{
    return aFrom + (aTo - aFrom) * Value();
}

float Random::Value()
{
    constexpr int kFloatBits = 24;
    return float(Generator()() >> (64 - kFloatBits)) / float(1 << kFloatBits);
}

} // namespace tumble
