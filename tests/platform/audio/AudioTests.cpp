#include "support/WorldTest.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSource.h"
#include "platform/content/Resources.h"

#include <set>

namespace tumble {
namespace {

struct Heard {
    float left = 0;
    float right = 0;
    // Until the last sample that can be heard.
    float seconds = 0;
};

class Audio : public WorldTest {
protected:
    Heard Listen(const std::string& aFields, float aX = 0)
    {
        Restart();
        std::unique_ptr<Speakers> lOwned = Speakers::OpenLoopback();
        Speakers& lSpeakers = *lOwned;
        Mixer::Get().Connect(std::move(lOwned));
        Make("SoundSource: {clip: Game/Sound/fx/BEAMATTACK, playOnEnable: true, " + aFields + "}")
            ->SetPosition(Vec2(aX, 0));
        RunFrames();
        const std::vector<float> lSamples = lSpeakers.Render(2 * Speakers::kLoopbackRate);
        Heard lHeard;
        for (std::size_t i = 0; i < lSamples.size(); i += 2) {
            lHeard.left += std::abs(lSamples[i]);
            lHeard.right += std::abs(lSamples[i + 1]);
            lHeard.seconds = std::abs(lSamples[i]) > 1e-3F ? float(i) / 2 / Speakers::kLoopbackRate : lHeard.seconds;
        }
        return lHeard;
    }
};

TEST_F(Audio, WhatIsRenderedHasTheAskedVolumePitchAndPlace)
{
    const Heard lPlain = Listen("volume: 1");
    ASSERT_GT(lPlain.left, 100);
    EXPECT_NEAR(Listen("volume: 0.25").left / lPlain.left, 0.25, 0.01);
    EXPECT_NEAR(Listen("pitch: 2").seconds / lPlain.seconds, 0.5, 0.02);
    EXPECT_GT(Listen("loop: true").seconds, 1.9);
    const Heard lAside = Listen("spatialBlend: 1", 4);
    EXPECT_GT(lAside.right, 2 * lAside.left);
    EXPECT_LT(Listen("spatialBlend: 1", 30).right, 1);
}

TEST_F(Audio, WithoutSpeakersASoundStillTakesItsTime)
{
    const auto lSource =
        Make("SoundSource: {clip: Game/Sound/fx/BEAMATTACK, playOnEnable: true}")->GetComponent<SoundSource>();
    RunSeconds(lSource->clip->GetLength() - 0.1F);
    EXPECT_TRUE(lSource->IsPlaying());
    RunSeconds(0.2F);
    EXPECT_FALSE(lSource->IsPlaying());
}

TEST(ContentSounds, NoneIsSilentClippedOrACopyAndTunesAreLong)
{
    std::set<std::vector<std::int16_t>> lSeen;
    for (const std::string& lFile : Resources::ListFiles(".ogg")) {
        const AssetRef<SoundClip> lClip = Resources::Load<SoundClip>(lFile.substr(0, lFile.rfind('.')));
        const std::vector<std::int16_t> lValues = lClip->Decode().values;
        const auto [lLeast, lMost] = std::minmax_element(lValues.begin(), lValues.end());
        const int lPeak = std::max<int>(-*lLeast, *lMost);
        EXPECT_GT(lPeak, 1500) << lFile;
        EXPECT_LT(lPeak, 31000) << lFile;
        EXPECT_TRUE(lSeen.insert(lValues).second) << lFile;
        EXPECT_GE(lClip->GetLength(), lFile.starts_with("Game/Sound/music") ? 45 : 0.03) << lFile;
    }
    EXPECT_FALSE(lSeen.empty());
}

} // namespace
} // namespace tumble
