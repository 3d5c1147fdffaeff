#include "Sound.h"

#include "Loudness.h"
#include "Recipes.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <span>

namespace tumble::bake {
namespace {

using Samples = std::vector<float>;

constexpr int kRate = 44100;
// The loudest twentieth of a second of every sound has this level before it is brought to its loudness.
constexpr double kEffectDecibels = -14;
constexpr float kHighestPeak = 0.7F;
// Tunes are heard at about the loudness of other games and apps on a phone, -18 LUFS, when the music volume is at
// its first setting, 0.5: the game plays a file at its volume's gain, 6 dB lower at 0.5. The loudest 400 ms of an
// effect is as loud as a tune, before its recipe's own level, so that a blow sits in the music.
constexpr double kLoudness = -18 + 6.02;
// No file has a true peak above -1 dBTP, with a little room for the decoder. The limiter aims lower, since encoding
// moves the peaks.
constexpr double kCeiling = -1.1;
constexpr double kLimit = -1.5;
// A sound that would need more limiting than this to reach its loudness, a short blow, is left softer.
constexpr double kMostLimiting = 6;
constexpr const char* kInstrumentBank = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Runs a program, with no shell between, and throws with what it said when it fails.
void Run(std::initializer_list<Words> aCommand)
{
    std::vector<const char*> lArguments;
    for (const Words& lPart : aCommand) {
        for (const std::string& lWord : lPart) {
            lArguments.push_back(lWord.c_str());
        }
    }
    lArguments.push_back(nullptr);
    g_autofree gchar* lOutput = nullptr;
    g_autofree gchar* lComplaint = nullptr;
    gint lStatus = 0;
    if (!g_spawn_sync(nullptr, const_cast<gchar**>(lArguments.data()), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                      &lOutput, &lComplaint, &lStatus, nullptr) ||
        lStatus != 0) {
        throw std::runtime_error(
            fmt::format("{} failed: {}", lArguments[0], lComplaint ? lComplaint : "is it installed?"));
    }
}

// A file that lives beside an output while that is being made.
class Scratch {
public:
    Scratch(const Path& aOutput, std::string_view aSuffix) : path(aOutput.string().append(aSuffix)) {}
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { std::remove(path.c_str()); }

    // How SoX is told about it.
    Words AsRaw(int aChannels = 1) const
    {
        return {"-t", "f32", "-r", std::to_string(kRate), "-c", std::to_string(aChannels), path};
    }
    Samples Read() const
    {
        const std::string lBytes = ReadFile(path);
        Samples lSamples(lBytes.size() / sizeof(float));
        std::memcpy(lSamples.data(), lBytes.data(), lSamples.size() * sizeof(float));
        return lSamples;
    }
    void Write(const Samples& aSamples) const
    {
        WriteFile(path, {reinterpret_cast<const char*>(aSamples.data()), aSamples.size() * sizeof(float)});
    }

    std::string path;
};

// -R makes the noise the same at every bake.
const Words kSox{"sox", "-R", "-V1"};

float PeakOf(std::span<const float> aSamples)
{
    float lPeak = 0;
    for (const float lSample : aSamples) {
        lPeak = std::max(lPeak, std::abs(lSample));
    }
    return lPeak;
}

void Level(Samples& aSamples, double aDecibels, float aHighestPeak = kHighestPeak)
{
    constexpr std::size_t kWindow = kRate / 20;
    double lEnergy = 0;
    double lMostEnergy = 0;
    for (std::size_t i = 0; i < aSamples.size(); ++i) {
        lEnergy += double(aSamples[i]) * aSamples[i] -
                   (i < kWindow ? 0 : double(aSamples[i - kWindow]) * aSamples[i - kWindow]);
        lMostEnergy = std::max(lMostEnergy, lEnergy);
    }
    const float lPeak = PeakOf(aSamples);
    if (lPeak == 0) {
        throw std::runtime_error("it is silent");
    }
    const float lGain =
        std::min(float(GainOf(aDecibels)) / float(std::sqrt(lMostEnergy / kWindow)), aHighestPeak / lPeak);
    for (float& lSample : aSamples) {
        lSample *= lGain;
    }
}

Samples Scaled(const Samples& aSamples, double aDecibels)
{
    Samples lScaled = aSamples;
    for (float& lSample : lScaled) {
        lSample *= float(GainOf(aDecibels));
    }
    return lScaled;
}

// Pulls the peaks above the ceiling down to it, the gain falling over 2 ms before each and rising again over about
// 80 ms, in a smooth curve with no steps to click. A loop's gain runs on round its seam.
void Limit(Samples& aSamples, int aChannels, float aCeiling, bool aIsLoop)
{
    constexpr long kReach = kRate / 500;
    const float kRise = 1 - std::exp(-1.0F / (kRate * 0.08F));
    const auto lFrames = long(aSamples.size()) / aChannels;
    const auto lAt = [&](long aFrame) {
        return aIsLoop ? (aFrame % lFrames + lFrames) % lFrames : std::clamp(aFrame, 0L, lFrames - 1);
    };
    std::vector<float> lNeeded(std::size_t(lFrames), 1);
    for (long i = 0; i < lFrames; ++i) {
        const float lPeak = PeakOf(std::span(aSamples).subspan(std::size_t(i * aChannels), std::size_t(aChannels)));
        for (long j = i - kReach; lPeak > aCeiling && j <= i + kReach; ++j) {
            lNeeded[std::size_t(lAt(j))] = std::min(lNeeded[std::size_t(lAt(j))], aCeiling / lPeak);
        }
    }
    std::vector<float> lGain(lNeeded.size());
    float lNow = 1;
    for (int lRound = aIsLoop ? 2 : 1; lRound > 0; --lRound) {
        for (std::size_t i = 0; i < lNeeded.size(); ++i) {
            lNow = std::min(lNeeded[i], lNow + (1 - lNow) * kRise);
            lGain[i] = lNow;
        }
    }
    // The mean over the reach on either side stays under what each peak needs, as all of it was pulled down to that.
    double lSum = 0;
    long lCount = 0;
    for (long j = -kReach; j <= kReach; ++j) {
        const bool lIsIn = aIsLoop || (j >= 0 && j < lFrames);
        lSum += lIsIn ? lGain[std::size_t(lAt(j))] : 0;
        lCount += lIsIn ? 1 : 0;
    }
    for (long i = 0; i < lFrames; ++i) {
        for (int c = 0; c < aChannels; ++c) {
            aSamples[std::size_t(i * aChannels + c)] *= float(lSum / double(lCount));
        }
        const long lLeaving = i - kReach;
        const long lComing = i + kReach + 1;
        if (aIsLoop || lLeaving >= 0) {
            lSum -= lGain[std::size_t(lAt(lLeaving))];
            --lCount;
        }
        if (aIsLoop || lComing < lFrames) {
            lSum += lGain[std::size_t(lAt(lComing))];
            ++lCount;
        }
    }
}

// Brings a tune's integrated loudness, or an effect's loudest 400 ms, to the given loudness.
void SetLoudness(Samples& aSamples, int aChannels, double aLoudness, bool aIsLoop, bool aIsTune)
{
    const auto lLoudnessOf = [&](const Samples& aOf) {
        const Loudness lMeasured = MeasureLoudness(aOf, aChannels, kRate);
        return aIsTune ? lMeasured.integrated : lMeasured.momentary;
    };
    const Samples lOriginal = aSamples;
    const float lPeak = PeakOf(lOriginal);
    double lGain = aLoudness - lLoudnessOf(lOriginal);
    if (lPeak == 0 || !std::isfinite(lGain)) {
        throw std::runtime_error("it is silent");
    }
    // Limiting takes some loudness away, which a little more gain gives back.
    for (int lRound = 0; lRound < 6; ++lRound) {
        const double lLimiting = DecibelsOf(lPeak) + lGain - kLimit;
        lGain -= std::max(0.0, lLimiting - kMostLimiting);
        aSamples = Scaled(lOriginal, lGain);
        Limit(aSamples, aChannels, float(GainOf(kLimit)), aIsLoop);
        const double lShort = aLoudness - lLoudnessOf(aSamples);
        if (lLimiting >= kMostLimiting || std::abs(lShort) < 0.05) {
            break;
        }
        lGain += lShort;
    }
}

void MixInto(Samples& aMix, const Samples& aLayer, std::size_t aStart)
{
    aMix.resize(std::max(aMix.size(), aStart + aLayer.size()));
    std::transform(aLayer.begin(), aLayer.end(), aMix.begin() + long(aStart), aMix.begin() + long(aStart), std::plus());
}

void CloseLoop(Samples& aSamples, std::size_t aLength)
{
    for (std::size_t i = aLength; i < aSamples.size(); ++i) {
        aSamples[i % aLength] += aSamples[i];
    }
    aSamples.resize(aLength);
}

// Drops the silence at the end and rounds both edges, so that nothing clicks.
void TidyEdges(Samples& aSamples)
{
    while (aSamples.size() > 1 && std::abs(aSamples.back()) < 3e-4F) {
        aSamples.pop_back();
    }
    for (std::size_t i = 0; i < aSamples.size(); ++i) {
        aSamples[i] *= std::min({1.0F, float(i) / (kRate * 0.002F), float(aSamples.size() - 1 - i) / (kRate * 0.01F)});
    }
}

// Encoding moves the peaks a little; where they come above the ceiling, the sound is encoded again a little softer.
void Encode(const Samples& aSamples, int aChannels, const Path& aOutput)
{
    const Scratch lRaw(aOutput, ".raw");
    const Scratch lDecoded(aOutput, ".decoded");
    double lOver = 0;
    for (int lRound = 0; lRound < 4; ++lRound) {
        lRaw.Write(Scaled(aSamples, -lOver));
        Run({kSox, lRaw.AsRaw(aChannels), {"-C", "5", aOutput.string()}});
        Run({kSox, {aOutput.string()}, lDecoded.AsRaw(aChannels)});
        const double lPeak = MeasureLoudness(lDecoded.Read(), aChannels, kRate).truePeak;
        if (lPeak <= kCeiling) {
            return;
        }
        lOver += lPeak - kCeiling + 0.1;
    }
    throw std::runtime_error(fmt::format("its true peak stays above {} dB", kCeiling));
}

void BakeEffect(const Recipe& aRecipe, const Path& aOutput)
{
    // Far enough below full scale that no effect in SoX clips.
    constexpr double kWorkingDecibels = -30;
    const Scratch lIn(aOutput, ".in");
    const Scratch lOut(aOutput, ".out");
    Samples lMix;
    for (const Recipe::Layer& lLayer : aRecipe.layers) {
        Run({kSox, {"-r", std::to_string(kRate), "-n"}, lOut.AsRaw(), lLayer.effects});
        Samples lSamples = lOut.Read();
        Level(lSamples, kWorkingDecibels + lLayer.decibels);
        MixInto(lMix, lSamples, std::size_t(lLayer.start * kRate));
    }
    lIn.Write(lMix);
    Run({kSox, lIn.AsRaw(), lOut.AsRaw(), aRecipe.finish});
    lMix = lOut.Read();
    Level(lMix, kEffectDecibels);
    const bool lIsLoop = aRecipe.loopSeconds > 0;
    lIsLoop ? CloseLoop(lMix, std::size_t(aRecipe.loopSeconds * kRate)) : TidyEdges(lMix);
    SetLoudness(lMix, 1, kLoudness - kMiddleOfPair + aRecipe.decibels, lIsLoop, false);
    Encode(lMix, 1, aOutput);
}

void BakeTune(const Path& aFile, const Path& aOutput)
{
    constexpr std::string_view kLoopMark = "% loop seconds:";
    const std::string lScore = ReadFile(aFile);
    const std::size_t lMark = lScore.find(kLoopMark);
    const double lSeconds = lMark == std::string::npos ? 0 : g_ascii_strtod(&lScore[lMark + kLoopMark.size()], nullptr);
    if (lSeconds < 1) {
        throw std::runtime_error(fmt::format("the line \"{} N\" is missing", kLoopMark));
    }
    const Scratch lMidi(aOutput, ".mid");
    const Scratch lRendered(aOutput, ".out");
    Run({{"abc2midi", aFile.string(), "-o", lMidi.path}});
    Run({{"fluidsynth",
          "-niq",
          "-g",
          "0.4",
          "-r",
          std::to_string(kRate),
          "-T",
          "raw",
          "-O",
          "float",
          "-C",
          "0",
          "-o",
          "synth.reverb.room-size=0.6",
          "-o",
          "synth.reverb.level=0.7",
          "-F",
          lRendered.path,
          kInstrumentBank,
          lMidi.path}});
    Samples lSamples = lRendered.Read();
    CloseLoop(lSamples, std::size_t(lSeconds * kRate) * 2);
    SetLoudness(lSamples, 2, kLoudness, true, true);
    Encode(lSamples, 2, aOutput);
}

// What a recipe makes, whatever its name and level.
std::string SoundOf(const Recipe& aRecipe)
{
    std::string lText = fmt::format("{};{};", aRecipe.loopSeconds, fmt::join(aRecipe.finish, " "));
    for (const Recipe::Layer& lLayer : aRecipe.layers) {
        lText += fmt::format("{} {} {};", lLayer.start, lLayer.decibels, fmt::join(lLayer.effects, " "));
    }
    return lText;
}

} // namespace

std::vector<Job> SoundJobs(const Path& aContent, const Path& aOut)
{
    std::vector<Job> lJobs;
    for (const Path& lFile : FindFiles(aContent, ".abc")) {
        const Path lOutput = aOut / (ResourcePathOf(lFile, aContent) + ".ogg");
        lJobs.push_back({{lFile}, {lOutput}, "tune 3", [=] { BakeTune(lFile, lOutput); }});
    }
    // Each effect by what it makes, so that no two are one sound at two levels.
    std::map<std::string, std::string> lMakers;
    for (const Path& lFile : FindFiles(aContent, ".sox")) {
        for (const Recipe& lRecipe : ReadRecipes(lFile, aContent)) {
            const Path lOutput = (aOut / ResourcePathOf(lFile, aContent)).replace_filename(lRecipe.name + ".ogg");
            const auto [lMaker, lIsNew] = lMakers.emplace(SoundOf(lRecipe), lRecipe.name);
            const std::string lCopy = lIsNew ? "" : lMaker->second;
            lJobs.push_back({{}, {lOutput}, "effect 4 " + lRecipe.text, [=] {
                                 if (!lCopy.empty()) {
                                     throw std::runtime_error(fmt::format("{}: {} is made just as {} is",
                                                                          lFile.string(), lRecipe.name, lCopy));
                                 }
                                 BakeEffect(lRecipe, lOutput);
                             }});
        }
    }
    return lJobs;
}

} // namespace tumble::bake
