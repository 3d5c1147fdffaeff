/*
 * Checks how stored preferences fare when a value is edited, or when their file is locked, shaped
 * differently or too deep in the folders. The first tests call the storage directly, where a
 * guarded value has a check text and a key number beside it and slot keys begin with the slot's
 * number. The later ones play the game by script, with a second process, a foreign table or a long
 * path in the way.
 */
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TemporaryFolder.h"
#include "save/EncryptedPlayerPrefs.h"
#include "support/LockingProcess.h"
#include "support/PlayTest.h"
#include "support/TablesTest.h"

namespace tumble {

namespace {

using GuardedPreferences = TablesTest;
using Prefs = EncryptedPlayerPrefs;

TEST_F(GuardedPreferences, AnEditedValueReadsAsTheDefault)
{
    Prefs::SetFloatGlobal("Volume", 0.5F);
    // The number of the key that was picked is stored beside the value and has to be read back to
    // build the expected check text. The value enters that text in thousandths: 0.5 becomes 500.
    const int lKeyNumber = Preferences::GetInt("Volume_used_key");
    EXPECT_EQ(Preferences::GetString("Volume_encryption_check"),
              Prefs::Md5(Format("float_{0}_{1}_500", build::kPreferenceKey, build::kPreferenceKeys.at(lKeyNumber))));

    // 0.5004 still comes to 500 thousandths, so the check holds and the stored value is returned
    // as it is, while 0.6 below comes to 600 and is refused.
    Preferences::SetFloat("Volume", 0.5004F);
    EXPECT_EQ(Prefs::GetFloat("Volume", 9), 0.5004F);
    // The first number stays within 0 to 4 but picks another key; -1 and 5 lie just outside, where
    // the lookup has to end in the default and not in an exception.
    for (const int lWrongNumber : {(lKeyNumber + 1) % 5, -1, 5}) {
        Preferences::SetInt("Volume_used_key", lWrongNumber);
        EXPECT_EQ(Prefs::GetFloat("Volume", 9), 9);
    }
    // The right number goes back first, so that the changed value alone makes the next read fail.
    Preferences::SetInt("Volume_used_key", lKeyNumber);
    Preferences::SetFloat("Volume", 0.6F);
    EXPECT_EQ(Prefs::GetFloat("Volume", 9), 9);
}

TEST_F(GuardedPreferences, SlotKeysBelongToTheirSlot)
{
    Prefs::SetStringCurrentSlot("Word", "pine");
    EXPECT_EQ(Prefs::GetStringGlobal("0_Word"), "pine");
    EXPECT_EQ(Prefs::GetStringGlobal("Word", "none"), "none");
    Slots().mCurrentSlotNumber = 1;
    EXPECT_FALSE(Prefs::HasKey("Word"));

    Slots().mCurrentSlotNumber = 0;
    Prefs::DeleteKey("Word");
    for (const char* lKey : {"0_Word", "0_Word_encryption_check", "0_Word_used_key"}) {
        EXPECT_FALSE(Preferences::Has(lKey)) << lKey;
    }
}

TEST_F(GuardedPreferences, SettingsSurviveARestartUnlessOutOfRange)
{
    Device::Get().language = "ko";
    // A volume of 7 is out of range and falls back to 0.5, and MAX is no language, so the device's
    // Korean takes its place. TIME_UI_NONE counts as a valid choice and is kept.
    Slots().m_SettingData = {.m_fSoundFX = 0.25F,
                             .m_fBGM = 7,
                             .mLanguageCode = eSERVICE_LOCATIONS::MAX,
                             .mTimeUIType = eTIME_UI::TIME_UI_NONE};
    Slots().ApplySettings();
    RunFrames();

    RestartGame();
    Slots().LoadSettings();
    EXPECT_EQ(Slots().m_SettingData.m_fSoundFX, 0.25F);
    EXPECT_EQ(Slots().m_SettingData.mTimeUIType, eTIME_UI::TIME_UI_NONE);
    EXPECT_EQ(Slots().m_SettingData.m_fBGM, 0.5F);
    EXPECT_EQ(Slots().m_SettingData.mLanguageCode, eSERVICE_LOCATIONS::KOR);
}

// The player's settings, stored in Korean, while another program holds the preferences from the start of the game
// until the settings have been opened and closed twice.
class HeldPreferences : public PlayTest {
protected:
    static SettingData& Settings() { return PlayerDataManager::Instance().m_SettingData; }

    void CloseSettings() { Play("key escape\nuntil top == TitleControl\nframes 60\nexpect top == TitleControl"); }
};

TEST_F(HeldPreferences, AreNotWrittenOverAndThePlayerIsToldOnceAndAgainWhenTheyWork)
{
    Step("title");
    Settings().mLanguageCode = eSERVICE_LOCATIONS::KOR;
    PlayerDataManager::Instance().ApplySettings();
    Preferences::Save();
    {
        LockingProcess lOther(Files::InDataDir("Preferences.sqlite"));
        Play("restart\nsee \"Another program is using the settings file.\" 300");
        Step("agree");
        Play("await TitleControl.GAME_START\nuntil idle == true\nsee Begin 1");
        // Each round logs two errors, one for opening the settings and one for the write on
        // closing: four of the six counted below.
        for (const float lMusic : {0.2F, 0.8F}) {
            Play(Format("tap TitleControl.GAME_SETTING\nawait SettingPopup.OnLanguageUp\nslide m_BGMSlider {0}",
                        lMusic));
            CloseSettings();
        }
        EXPECT_FALSE(Preferences::IsRead());
        lOther.LetGo();
        // This notice is in Korean because the stored language could be read at last.
        Play("tap TitleControl.GAME_SETTING\nsee \"설정을 다시 읽고 저장할 수 있습니다.\" 300");
        Step("agree");
        Play("see 한국어 1\nsee \"새로 시작\" 1");
        CloseSettings();
    }
    // The start, then the word's check that it still holds when its turn came, each opening of the settings and each
    // write of what they changed tried again.
    EXPECT_EQ(Log::ErrorCount(), 6);
    Log::ResetErrors();
    Play("restart");
    Step("title");
    Play("see \"새로 시작\" 1");
    PlayerDataManager::Instance().LoadSettings();
    EXPECT_EQ(Settings().mLanguageCode, eSERVICE_LOCATIONS::KOR);
    EXPECT_NEAR(Settings().m_fBGM, 0.8F, 0.01F);
}

// A settings file whose table has other columns is set aside at the start, without a word, and the settings are kept
// from then on.
TEST_F(HeldPreferences, OfAnotherShapeAreSetAsideAndKeptAnew)
{
    Step("title");
    Preferences::Save();
    Files::Remove(Files::InDataDir("Preferences.sqlite"));
    // The temporary database object is gone at the end of this statement, before the game restarts
    // on the file.
    Database(Files::InDataDir("Preferences.sqlite")).Run("CREATE TABLE preferences (key TEXT PRIMARY KEY, value, at)");
    Play("restart");
    Step("title");
    EXPECT_EQ(Log::ErrorCount(), 1);
    Log::ResetErrors();
    EXPECT_TRUE(Files::Exists(Files::InDataDir("Preferences.sqlite.damaged-1")));
    Settings().mLanguageCode = eSERVICE_LOCATIONS::KOR;
    PlayerDataManager::Instance().ApplySettings();
    Play("restart");
    Step("title");
    Play("see \"새로 시작\" 1");
}

// A data folder that is deep enough for a path too long for the settings file, whose notice says that, in the
// player's language.
struct DeepFolder {
    DeepFolder()
    {
        // Six parts of 100 bytes, a slash and 99 letters, add 600 bytes to the root's path, past
        // the 504 that the notice names.
        for (int i = 0; i < 6; ++i) {
            path += "/" + std::string(99, 'd');
        }
    }

    // Declared before path, which is initialised from it.
    TemporaryFolder root;
    std::string path = root.GetPath();
};

class DeepDataFolder : private DeepFolder, public PlayTest {
protected:
    // DeepFolder is the first base, so path is complete before PlayTest is given it.
    DeepDataFolder() : PlayTest({.dataDir = path}) {}
};

TEST_F(DeepDataFolder, IsToldAsAPathTooLongForTheSettingsInBothLanguages)
{
    Play(R"(see "Your stored settings cannot be read. The path of the data folder is too long for the settings file" 300
            see "which takes at most 504 bytes. Use a data folder with a shorter path." 1)");
    Step("agree");
    Log::ResetErrors();
    Device::Get().language = "ko";
    Play(R"(restart
            see "데이터 폴더의 경로가 설정 파일에 너무 깁니다. 경로는 504바이트까지만 됩니다." 300)");
    Step("agree");
    Log::ResetErrors();
    Play("until scene == TitleScene 300");
    Log::ResetErrors();
}

} // namespace

} // namespace tumble
