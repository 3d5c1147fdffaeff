#include "support/WorldTest.h"

#include "bake/Loudness.h"
#include "platform/audio/SoundClip.h"
#include "platform/content/Resources.h"
#include "save/PlayerDataManager.h"

#include <algorithm>

namespace tumble {
namespace {

using bake::DecibelsOf;

// The loudness of other games and apps on a phone, at which a tune is heard at the first volumes of the settings.
constexpr double kHeard = -18;

using SoundLevels = WorldTest;

// The game plays a file at its volume's gain, so what is heard is the file's loudness and that gain's decibels.
TEST_F(SoundLevels, AtTheFirstVolumesTunesAreHeardAsOnAPhoneAndEffectsSitWithThemUnderTheCeiling)
{
    PlayerDataManager::Instance().LoadDefaultSettings();
    const SettingData& lSettings = PlayerDataManager::Instance().m_SettingData;
    std::vector<double> lEffects;
    for (const std::string& lFile : Resources::ListFiles(".ogg")) {
        const SoundClip::Samples lDecoded = Resources::Load<SoundClip>(lFile.substr(0, lFile.rfind('.')))->Decode();
        std::vector<float> lSamples(lDecoded.values.size());
        std::transform(lDecoded.values.begin(), lDecoded.values.end(), lSamples.begin(),
                       [](std::int16_t aValue) { return float(aValue) / 32768; });
        const bake::Loudness lLoudness = bake::MeasureLoudness(lSamples, lDecoded.channels, lDecoded.rate);
        EXPECT_LE(lLoudness.truePeak, -1) << lFile;
        if (lFile.starts_with("Game/Sound/music")) {
            EXPECT_NEAR(lLoudness.integrated + DecibelsOf(lSettings.m_fBGM), kHeard, 2) << lFile;
        } else {
            // Its loudest 400 ms: a blow never startles, over the music or after it.
            ASSERT_EQ(lDecoded.channels, 1) << lFile;
            lEffects.push_back(lLoudness.momentary + bake::kMiddleOfPair + DecibelsOf(lSettings.m_fSoundFX));
            EXPECT_LE(lEffects.back(), kHeard + 4) << lFile;
        }
    }
    // Most are as loud as the music, though footsteps and cursors are softer, and a short blow that would need much
    // limiting to reach that level is left softer too.
    ASSERT_GT(lEffects.size(), 70U);
    std::nth_element(lEffects.begin(), lEffects.begin() + long(lEffects.size() / 2), lEffects.end());
    EXPECT_GE(lEffects[lEffects.size() / 2], kHeard - 6);
}

// Below 100 frames a second there is no 10 ms step: the measure refuses such a rate rather than step by nothing.
TEST(Loudness, ARateTooLowToStepThroughIsRefused)
{
    const std::vector<float> lSamples(200, 0.5F);
    for (const int lRate : {99, 50, 16}) {
        EXPECT_THROW(bake::MeasureLoudness(lSamples, 1, lRate), std::runtime_error) << lRate;
    }
    EXPECT_NO_THROW(bake::MeasureLoudness(lSamples, 1, 100));
}

} // namespace
} // namespace tumble
