/*
 * Renders sounds through loopback speakers and measures the samples, then checks the game's own
 * sound files. Listen plays one clip in a fresh world and sums up what came out, so the tests
 * compare one rendering with another instead of with fixed values. The content test needs no
 * world: it decodes each listed .ogg file and examines its raw samples.
 */
#include "support/WorldTest.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/content/Resources.h"

#include <cmath>
#include <numeric>
#include <set>

namespace tumble {
namespace {

// The sides are sums of absolute sample values, so they serve for comparing renderings and have no
// unit.
struct Heard {
    float left = 0;
    float right = 0;
    // Until the last sample that can be heard.
    float seconds = 0;
};

class Audio : public WorldTest {
protected:
    // Starts over on every call, so that no earlier sound is mixed into the one being measured.
    // The fields are pasted into the source's YAML.
    Heard Listen(const std::string& aFields, float aX = 0)
    {
        Restart();
        std::unique_ptr<Speakers> lOwned = Speakers::OpenLoopback();
        // The mixer takes over ownership below, so a reference is kept for rendering afterwards.
        Speakers& lSpeakers = *lOwned;
        Mixer::Get().Connect(std::move(lOwned));
        Make("SoundSource: {clip: Game/Sound/fx/BEAMATTACK, playOnEnable: true, " + aFields + "}")
            ->SetPosition(Vec2(aX, 0));
        RunFrames();
        const std::vector<float> lSamples = lSpeakers.Render(2 * Speakers::kLoopbackRate);
        Heard lHeard;
        // Left and right samples alternate, hence the step of 2.
        for (std::size_t i = 0; i < lSamples.size(); i += 2) {
            lHeard.left += std::abs(lSamples[i]);
            lHeard.right += std::abs(lSamples[i + 1]);
            // Keeps the time of the last left sample above the threshold. The index counts both
            // sides, so it is halved first: i = kLoopbackRate means half a second.
            lHeard.seconds = std::abs(lSamples[i]) > 1e-3F ? float(i) / 2 / Speakers::kLoopbackRate : lHeard.seconds;
        }
        return lHeard;
    }
};

TEST_F(Audio, WhatIsRenderedHasTheAskedVolumePitchAndPlace)
{
    const Heard lPlain = Listen("volume: 1");
    // The ratios below divide by this rendering, so it must not be silent.
    ASSERT_GT(lPlain.left, 100);
    EXPECT_NEAR(Listen("volume: 0.25").left / lPlain.left, 0.25, 0.01);
    EXPECT_NEAR(Listen("pitch: 2").seconds / lPlain.seconds, 0.5, 0.02);
    // Two seconds are rendered, so a looping clip is still heard close to their end.
    EXPECT_GT(Listen("loop: true").seconds, 1.9);
    const Heard lAside = Listen("spatialBlend: 1", 4);
    EXPECT_GT(lAside.right, 2 * lAside.left);
    EXPECT_LT(Listen("spatialBlend: 1", 30).right, 1);
}

TEST_F(Audio, WithoutSpeakersASoundStillTakesItsTime)
{
    const auto lSource =
        Make("SoundSource: {clip: Game/Sound/fx/BEAMATTACK, playOnEnable: true}")->GetComponent<SoundSource>();
    // Stops 0.1 second before the clip's end and then goes 0.1 second past it, which pins the end
    // down from both sides.
    RunSeconds(lSource->clip->GetLength() - 0.1F);
    EXPECT_TRUE(lSource->IsPlaying());
    RunSeconds(0.2F);
    EXPECT_FALSE(lSource->IsPlaying());
}

TEST(ContentSounds, NoneIsSilentClippedLopsidedOrACopyAndTunesAreLongWithNoSilentSeam)
{
    // Holds the samples of every file so far; an insertion that fails means that two files sound
    // exactly alike.
    std::set<std::vector<std::int16_t>> lSeen;
    for (const std::string& lFile : Resources::ListFiles(".ogg")) {
        const AssetRef<SoundClip> lClip = Resources::Load<SoundClip>(lFile.substr(0, lFile.rfind('.')));
        const SoundClip::Samples lDecoded = lClip->Decode();
        const std::vector<std::int16_t>& lValues = lDecoded.values;
        const auto [lLeast, lMost] = std::minmax_element(lValues.begin(), lValues.end());
        // The negation happens in int, so a lowest sample of -32768 gives 32768 instead of
        // overflowing 16 bits.
        const int lPeak = std::max<int>(-*lLeast, *lMost);
        EXPECT_GT(lPeak, 1500) << lFile;
        EXPECT_LT(lPeak, 31000) << lFile;
        EXPECT_TRUE(lSeen.insert(lValues).second) << lFile;
        // A wave that leans to one side of silence thumps as it starts and stops.
        const double lMean = std::accumulate(lValues.begin(), lValues.end(), 0.0) / double(lValues.size());
        const double lPower = std::inner_product(lValues.begin(), lValues.end(), lValues.begin(), 0.0);
        // The mean may be at most a tenth of the root mean square, so the bound grows with the
        // loudness of the file.
        EXPECT_LT(std::abs(lMean), 0.1 * std::sqrt(lPower / double(lValues.size()))) << lFile;
        const bool lIsTune = lFile.starts_with("Game/Sound/music");
        EXPECT_GE(lClip->GetLength(), lIsTune ? 45 : 0.03) << lFile;
        if (lIsTune) {
            // It plays round and round, so neither end of it may fall silent.
            const auto lQuarter = std::ptrdiff_t(lDecoded.rate * lDecoded.channels / 4);
            for (const auto lEnd : {lValues.begin(), lValues.end() - lQuarter}) {
                const double lEnergy = std::inner_product(lEnd, lEnd + lQuarter, lEnd, 0.0);
                EXPECT_GT(std::sqrt(lEnergy / double(lQuarter)), 300) << lFile;
            }
        }
    }
    // Without any file the loop would check nothing and pass.
    EXPECT_FALSE(lSeen.empty());
}

} // namespace
} // namespace tumble
