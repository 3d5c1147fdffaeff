#pragma once

#include <span>

namespace tumble::bake {

// How loud a sound is heard, by the loudness measure of ITU-R BS.1770: in LUFS, and its peak in dBTP.
struct Loudness {
    // Of the whole sound, gated as the measure gates it; -inf when it is shorter than 400 ms or silent.
    double integrated = 0;
    // Of its loudest 400 ms, and of its loudest 3 s. A shorter sound counts the silence after it.
    double momentary = 0;
    double shortTerm = 0;
    // The highest level that the wave reaches between its samples as well as on them.
    double truePeak = 0;
};

// Of interleaved samples, with full scale at 1. A single channel counts once, as the measure counts a mono file.
Loudness MeasureLoudness(std::span<const float> aSamples, int aChannels, int aRate);

// The game plays a single channel from the middle of a stereo pair, 0.596 of it on each side: what is heard measures
// this much more than the channel alone.
constexpr double kMiddleOfPair = -1.49;

// The decibels of a gain, and back.
double DecibelsOf(double aGain);
double GainOf(double aDecibels);

} // namespace tumble::bake
