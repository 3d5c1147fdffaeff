#pragma once

#include <algorithm>
#include <ctime>
#include <limits>

namespace tumble {

// The processor time that this thread has used. Unlike the time on the wall it stands still while the thread waits
// for a processor, so a machine busy with other work does not stretch it.
inline double ThreadSeconds()
{
    timespec lNow{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &lNow);
    return double(lNow.tv_sec) + double(lNow.tv_nsec) * 1e-9;
}

// How many times more processor time aWork(aLarge) takes than aWork(aSmall), from the least of a few tries at each
// size. However fast the machine, work in proportion to the size grows by about aLarge / aSmall, and work in
// proportion to its square by that ratio squared.
template <class F>
double GrowthOf(F&& aWork, int aSmall, int aLarge)
{
    constexpr int kTries = 3;
    const auto lLeast = [&](int aSize) {
        double lSeconds = std::numeric_limits<double>::max();
        for (int i = 0; i < kTries; ++i) {
            const double lStart = ThreadSeconds();
            aWork(aSize);
            lSeconds = std::min(lSeconds, ThreadSeconds() - lStart);
        }
        return lSeconds;
    };
    const double lSmall = lLeast(aSmall);
    return lLeast(aLarge) / std::max(lSmall, std::numeric_limits<double>::min());
}

} // namespace tumble
