// Measures the loudness of a WAV file, or of a stretch of it: what the game sounds like when its output is written
// to a file. Prints one line of JSON.
#include "bake/Loudness.h"
#include "platform/base/Program.h"
#include "platform/storage/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace tumble::bake;

// The meter steps through a sound 10 ms at a time, so it needs a frame in each; and it follows a sound with three
// seconds of silence, which it holds whole, so a rate and a count of channels far past any recording are refused.
constexpr std::uint32_t kLowestRate = 100;
constexpr std::uint32_t kHighestRate = 768000;
constexpr std::uint16_t kMostChannels = 8;
// Half an hour of float stereo at 48 kHz, and far from what memory holds.
constexpr std::size_t kMostBytes = std::size_t(512) << 20;

struct Wave {
    int channels = 0;
    int rate = 0;
    std::vector<float> samples;
};

template <class T>
T Take(std::string_view aBytes, std::size_t aAt)
{
    T lValue{};
    if (aAt + sizeof(T) > aBytes.size()) {
        throw std::runtime_error("the file ends too soon");
    }
    std::memcpy(&lValue, aBytes.data() + aAt, sizeof(T));
    return lValue;
}

// 16-bit or float samples, plain or extensible. A writer that stopped before it gave the data's length leaves the
// rest of the file as the data.
// Only a regular file is read, as the game reads its own: a pipe or a device is refused at once.
Wave ReadWave(const std::string& aFile)
{
    const std::optional<std::string> lBytes = tumble::Files::Read(aFile, kMostBytes);
    if (!lBytes) {
        throw std::runtime_error(fmt::format("there is no {}", aFile));
    }
    const std::string_view lView(*lBytes);
    if (lView.size() < 12 || !lView.starts_with("RIFF") || lView.substr(8, 4) != "WAVE") {
        throw std::runtime_error(fmt::format("{} is not a WAV file", aFile));
    }
    Wave lWave;
    bool lHasFormat = false;
    std::uint32_t lRate = 0;
    int lBits = 0;
    bool lIsFloat = false;
    for (std::size_t lAt = 12; lAt + 8 <= lView.size();) {
        const std::string_view lName = lView.substr(lAt, 4);
        const std::size_t lStart = lAt + 8;
        std::size_t lSize = Take<std::uint32_t>(lView, lAt + 4);
        if (lName == "fmt ") {
            const auto lFormat = Take<std::uint16_t>(lView, lStart);
            lWave.channels = Take<std::uint16_t>(lView, lStart + 2);
            lRate = Take<std::uint32_t>(lView, lStart + 4);
            lBits = Take<std::uint16_t>(lView, lStart + 14);
            lIsFloat = (lFormat == 0xFFFE ? Take<std::uint16_t>(lView, lStart + 24) : lFormat) == 3;
            lHasFormat = true;
        } else if (lName == "data") {
            if (!lHasFormat) {
                throw std::runtime_error(fmt::format("{} gives no format before its samples", aFile));
            }
            if (lWave.channels == 0 || lWave.channels > kMostChannels) {
                throw std::runtime_error(fmt::format("{} has {} channels, and the meter takes 1 to {}", aFile,
                                                     lWave.channels, kMostChannels));
            }
            if (lRate < kLowestRate) {
                throw std::runtime_error(fmt::format("{} has {} frames a second, and the meter needs at least {}",
                                                     aFile, lRate, kLowestRate));
            }
            if (lRate > kHighestRate) {
                throw std::runtime_error(fmt::format("{} has {} frames a second, and the meter takes at most {}", aFile,
                                                     lRate, kHighestRate));
            }
            lWave.rate = int(lRate);
            lSize = lSize == 0 || lStart + lSize > lView.size() ? lView.size() - lStart : lSize;
            if (lIsFloat && lBits == 32) {
                lWave.samples.resize(lSize / 4);
                std::memcpy(lWave.samples.data(), lView.data() + lStart, lWave.samples.size() * 4);
            } else if (!lIsFloat && lBits == 16) {
                for (std::size_t i = 0; i + 2 <= lSize; i += 2) {
                    lWave.samples.push_back(float(Take<std::int16_t>(lView, lStart + i)) / 32768);
                }
            } else {
                throw std::runtime_error(fmt::format("{}: only 16-bit and float samples are read", aFile));
            }
            lWave.samples.resize(lWave.samples.size() / std::size_t(lWave.channels) * std::size_t(lWave.channels));
            return lWave;
        }
        lAt = lStart + lSize + lSize % 2;
    }
    throw std::runtime_error(fmt::format("{} has no samples", aFile));
}

int Run(int aCount, char** aArguments)
{
    std::string lFile;
    double lFrom = 0;
    double lTo = HUGE_VAL;
    CLI::App lCommand("Prints the loudness of a WAV file (LUFS) and its true peak (dBTP).");
    lCommand.add_option("FILE", lFile, "The WAV file")->required()->check(CLI::ExistingFile);
    lCommand.add_option("--from", lFrom, "Where to start, in seconds")->check(CLI::NonNegativeNumber);
    lCommand.add_option("--to", lTo, "Where to stop, in seconds")->check(CLI::NonNegativeNumber);
    CLI11_PARSE(lCommand, aCount, aArguments);

    const Wave lWave = ReadWave(lFile);
    const std::size_t lFrames = lWave.samples.size() / std::size_t(lWave.channels);
    const auto lFrame = [&](double aSeconds) {
        return std::size_t(std::clamp(aSeconds * lWave.rate, 0.0, double(lFrames))) * std::size_t(lWave.channels);
    };
    const std::span<const float> lStretch(lWave.samples.begin() + long(lFrame(lFrom)),
                                          lWave.samples.begin() + long(std::max(lFrame(lFrom), lFrame(lTo))));
    const Loudness lLoudness = MeasureLoudness(lStretch, lWave.channels, lWave.rate);
    const auto lShown = [](double aValue) { return std::isfinite(aValue) ? fmt::format("{:.1f}", aValue) : "null"; };
    fmt::print(R"({{"seconds": {:.1f}, "integrated": {}, "momentary": {}, "shortTerm": {}, "truePeak": {}}})"
               "\n",
               double(lStretch.size()) / lWave.channels / lWave.rate, lShown(lLoudness.integrated),
               lShown(lLoudness.momentary), lShown(lLoudness.shortTerm), lShown(lLoudness.truePeak));
    return EXIT_SUCCESS;
}

} // namespace

int main(int aCount, char** aArguments)
{
    return tumble::RunProgram("loudness", [&] { return Run(aCount, aArguments); });
}
