#include "Sound.h"

#include "Recipes.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace tumble::bake {
namespace {

using Samples = std::vector<float>;

constexpr int kRate = 44100;
// The loudest twentieth of a second of every sound has this level, as far as its peak allows.
constexpr double kEffectDecibels = -14;
constexpr double kTuneDecibels = -17;
constexpr float kHighestPeak = 0.7F;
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

float Gain(double aDecibels)
{
    return float(std::pow(10, aDecibels / 20));
}

void Level(Samples& aSamples, double aDecibels, float aHighestPeak = kHighestPeak)
{
    constexpr std::size_t kWindow = kRate / 20;
    double lEnergy = 0;
    double lMostEnergy = 0;
    float lPeak = 0;
    for (std::size_t i = 0; i < aSamples.size(); ++i) {
        lEnergy += double(aSamples[i]) * aSamples[i] -
                   (i < kWindow ? 0 : double(aSamples[i - kWindow]) * aSamples[i - kWindow]);
        lMostEnergy = std::max(lMostEnergy, lEnergy);
        lPeak = std::max(lPeak, std::abs(aSamples[i]));
    }
    if (lPeak == 0) {
        throw std::runtime_error("it is silent");
    }
    const float lGain = std::min(Gain(aDecibels) / float(std::sqrt(lMostEnergy / kWindow)), aHighestPeak / lPeak);
    for (float& lSample : aSamples) {
        lSample *= lGain;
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

void Encode(const Samples& aSamples, int aChannels, const Path& aOutput)
{
    const Scratch lRaw(aOutput, ".raw");
    lRaw.Write(aSamples);
    Run({kSox, lRaw.AsRaw(aChannels), {"-C", "5", aOutput.string()}});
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
    aRecipe.loopSeconds > 0 ? CloseLoop(lMix, std::size_t(aRecipe.loopSeconds * kRate)) : TidyEdges(lMix);
    Level(lMix, kEffectDecibels + aRecipe.decibels);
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
    Level(lSamples, kTuneDecibels);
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
        lJobs.push_back({{lFile}, {lOutput}, "tune 2", [=] { BakeTune(lFile, lOutput); }});
    }
    // Each effect by what it makes, so that no two are one sound at two levels.
    std::map<std::string, std::string> lMakers;
    for (const Path& lFile : FindFiles(aContent, ".sox")) {
        for (const Recipe& lRecipe : ReadRecipes(lFile, aContent)) {
            const Path lOutput = (aOut / ResourcePathOf(lFile, aContent)).replace_filename(lRecipe.name + ".ogg");
            const auto [lMaker, lIsNew] = lMakers.emplace(SoundOf(lRecipe), lRecipe.name);
            const std::string lCopy = lIsNew ? "" : lMaker->second;
            lJobs.push_back({{}, {lOutput}, "effect 2 " + lRecipe.text, [=] {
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
