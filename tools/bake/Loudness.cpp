/*
 * Measures a sound's loudness and true peak with libebur128. The samples are fed in small steps so
 * that the loudest moment can be caught on the way; the figure for the whole sound is taken at its
 * end, before the added silence.
 */
#include "Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tumble::bake {

// A gain of 1 gives 0, 0.5 gives about -6.02, and 0 gives -inf.
double DecibelsOf(double aGain)
{
    return 20 * std::log10(aGain);
}

double GainOf(double aDecibels)
{
    return std::pow(10, aDecibels / 20);
}

Loudness MeasureLoudness(std::span<const float> aSamples, int aChannels, int aRate)
{
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> lState(
        ebur128_init(unsigned(aChannels), unsigned(aRate),
                     EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_S | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* aState) { ebur128_destroy(&aState); });
    // Below 100 frames a second there is no 10 ms step to measure in.
    if (!lState || aRate < 100 || aSamples.size() % std::size_t(aChannels) != 0) {
        throw std::runtime_error("these samples cannot be measured");
    }
    Loudness lLoudness{.integrated = -HUGE_VAL, .momentary = -HUGE_VAL, .shortTerm = -HUGE_VAL};
    // Measured in steps of 10 ms, and on through the silence that follows, as a listener hears it fade.
    const std::size_t lStep = std::size_t(aRate / 100);
    // Three seconds of zeros, enough to carry even a very short sound through a full short-term
    // window.
    const std::vector<float> lSilence(std::size_t(aRate) * 3 * std::size_t(aChannels));
    std::size_t lSteps = 0;
    const auto lAdd = [&](std::span<const float> aPart) {
        // At 48000 Hz in stereo a step is 480 frames, or 960 floats; the last one may be shorter.
        for (std::size_t i = 0; i < aPart.size(); i += lStep * std::size_t(aChannels)) {
            const std::size_t lCount = std::min(lStep * std::size_t(aChannels), aPart.size() - i);
            ebur128_add_frames_float(lState.get(), aPart.data() + i, lCount / std::size_t(aChannels));
            double lNow = -HUGE_VAL;
            ebur128_loudness_momentary(lState.get(), &lNow);
            lLoudness.momentary = std::max(lLoudness.momentary, lNow);
            // The three seconds change slowly; once in 100 ms is often enough.
            if (++lSteps % 10 == 0 && ebur128_loudness_shortterm(lState.get(), &lNow) == EBUR128_SUCCESS) {
                lLoudness.shortTerm = std::max(lLoudness.shortTerm, lNow);
            }
        }
    };
    lAdd(aSamples);
    // Has to stand between the two lAdd calls: blocks that reach into the silence would otherwise
    // enter the figure.
    ebur128_loudness_global(lState.get(), &lLoudness.integrated);
    lAdd(lSilence);
    // The peak is a plain gain, the highest of all channels; pure silence leaves 0, which becomes
    // -inf.
    double lPeak = 0;
    for (unsigned i = 0; i < unsigned(aChannels); ++i) {
        double lChannelPeak = 0;
        ebur128_true_peak(lState.get(), i, &lChannelPeak);
        lPeak = std::max(lPeak, lChannelPeak);
    }
    lLoudness.truePeak = DecibelsOf(lPeak);
    return lLoudness;
}

} // namespace tumble::bake
