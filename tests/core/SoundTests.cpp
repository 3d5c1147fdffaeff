/*
 * Checks which sound files are played, in what order and at what volume. The Sounds fixture
 * records paths through the mixer's observer, while the Voices tests read them from the "sounds"
 * command of a played script. Both compare whole lists, so an extra sound fails a test just as a
 * missing one does.
 */
#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "core/audio/FxManager.h"
#include "core/audio/MusicManager.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSource.h"
#include "support/FieldTest.h"
#include "support/TablesTest.h"

namespace tumble {

namespace {

using Paths = std::vector<std::string>;

class Sounds : public TablesTest {
protected:
    Sounds()
    {
        Mixer::Get().SetObserver([this](const std::string& aPath) { m_Heard.push_back(aPath); });
    }

    Paths m_Heard;
};

TEST_F(Sounds, TheFirstEffectOnlyLoadsTheClipsAndLaterOnesFollowTheSetting)
{
    FxManager& lEffects = FxManager::Instance();
    lEffects.FxPlay(eFX_SOUND_CLIP::BELL);
    // The first request loads the clips and is itself not heard, which is why BELL is asked for
    // again below.
    EXPECT_TRUE(m_Heard.empty());
    EXPECT_EQ(std::ranges::count(lEffects.m_ArrayFxAudioClips, nullptr), 0);

    Slots().m_SettingData.m_fSoundFX = 0.25F;
    lEffects.SetVolume(1);
    lEffects.FxPlay(eFX_SOUND_CLIP::BELL);
    // The source ends at the setting's 0.25, not at the 1 passed to SetVolume.
    EXPECT_EQ(lEffects.GetComponent<SoundSource>()->volume, 0.25F);

    const Ref<Entity> lMute = World::Create("Mute");
    lEffects.FxPlay(eFX_SOUND_CLIP::GUARD, *lMute);
    // Mute was created without a sound source, so playing on it must have added one, fully
    // positioned in space.
    EXPECT_EQ(lMute->GetComponent<SoundSource>()->spatialBlend, 1);
    EXPECT_EQ(m_Heard, (Paths{"Game/Sound/fx/BELL", "Game/Sound/fx/GUARD"}));
}

TEST_F(Sounds, ATuneLoopsAndOneThatIsMissingLeavesTheLast)
{
    MusicManager& lMusic = MusicManager::Instance();
    lMusic.BGMPlay("Game/Sound/music/shop");
    // A second past the clip's end, music can still be playing only if it loops.
    RunSeconds(lMusic.GetComponent<SoundSource>()->clip->GetLength() + 1);
    EXPECT_TRUE(lMusic.IsBGMPlaying());

    lMusic.BGMPlay("Game/Sound/music/silence");
    // The missing path is not heard at all; both entries are the shop tune.
    EXPECT_EQ(m_Heard, Paths(2, "Game/Sound/music/shop"));
    lMusic.BGMStop();
    EXPECT_FALSE(lMusic.IsBGMPlaying());
}

using Voices = FieldTest;

TEST_F(Voices, OnlyThePlayersOwnYellTakesHerVoice)
{
    Player().m_eGender = eGENDER::FEMALE;
    // Reading the list also empties it, so this call discards what was heard before.
    Play("sounds");
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::PLAYER_YELL_M);
    // The same clip played on another object keeps the man's voice, although the player is a
    // woman.
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::PLAYER_YELL_M, *World::Create("Passer-by"));
    EXPECT_EQ(Play("sounds")["sounds"].ToJson(), R"(["Game/Sound/fx/PLAYER_YELL_F","Game/Sound/fx/PLAYER_YELL_M"])");
}

TEST_F(Voices, AWomanYellsAndCriesInHerOwnVoiceWhereHerMovesNameAMans)
{
    Play("sounds");
    // Both rounds ask for the men's clips, so the women's files in the first half come from the
    // player's gender alone.
    for (const eGENDER lGender : {eGENDER::FEMALE, eGENDER::MALE}) {
        Player().m_eGender = lGender;
        Player().PlayFxSoundClip(eFX_SOUND_CLIP::PLAYER_YELL_M);
        Player().PlayFxSoundClip(eFX_SOUND_CLIP::PLAYER_DAMEGE_M);
    }
    EXPECT_EQ(Play("sounds")["sounds"].ToJson(), R"(["Game/Sound/fx/PLAYER_YELL_F","Game/Sound/fx/PLAYER_DAMEGE_F",)"
                                                 R"("Game/Sound/fx/PLAYER_YELL_M","Game/Sound/fx/PLAYER_DAMEGE_M"])");
}

} // namespace

} // namespace tumble
