#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/objects/World.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "save/PlayerDataManager.h"
#include "support/MemoryDisk.h"
#include "support/PlayTest.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tumble {
namespace {

// A memory disk of its own for the data folder, and another that the slot's file can be moved to, its name leading
// there, and then made read-only: the slot may not be written, whoever runs the test, and the rest of the folder
// may.
class SlotDisk : public MemoryDisk {
public:
    SlotDisk() : MemoryDisk("1m"), m_Elsewhere("1m") {}

    void MakeSlotUnwritable() const
    {
        ASSERT_TRUE(m_Elsewhere.IsMounted()) << m_Elsewhere.GetTrouble();
        const std::string lSlot = GetPath() + "/SaveData00.dat";
        const std::string lMoved = m_Elsewhere.GetPath() + "/SaveData00.dat";
        const std::string lLink = lSlot + ".link";
        ASSERT_TRUE(std::filesystem::copy_file(lSlot, lMoved));
        ASSERT_EQ(symlink(lMoved.c_str(), lLink.c_str()), 0) << std::strerror(errno);
        ASSERT_EQ(rename(lLink.c_str(), lSlot.c_str()), 0) << std::strerror(errno);
        m_Elsewhere.MakeReadOnly();
    }
    void MakeSlotWritable() const { m_Elsewhere.MakeWritable(); }

private:
    MemoryDisk m_Elsewhere;
};

struct Cause {
    const char* what;
    void (SlotDisk::*put)() const;
    void (SlotDisk::*clear)() const;
    const char* language;
    // What the player is told about it, and when saving works again.
    const char* told;
    const char* worksAgain;
};

// A failure names the case, not the bytes of its record.
void PrintTo(const Cause& aCause, std::ostream* aOut)
{
    *aOut << aCause.what;
}

class SaveFailure : protected SlotDisk, public PlayTest, public testing::WithParamInterface<Cause> {
protected:
    SaveFailure() : PlayTest({.dataDir = GetPath(), .language = GetParam().language}) {}

    static int GoldInFile()
    {
        return PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(PlayerDataManager::LoadFile(0))
            .mObjectData.mGold;
    }
};

// The library and the way onto the world map save and then read the slot back: after a save that failed, what the
// player gained stays, and it is in the file once saving works again.
TEST_P(SaveFailure, KeepsWhatThePlayerGainedAndTellsWhenSavingStopsAndWhenItWorksAgain)
{
    ASSERT_TRUE(IsMounted()) << GetTrouble();
    Step("new-game");
    (this->*GetParam().put)();
    Play("gold 5000\ntap CommonButtonControl.OpenLibrary");
    Play(Format("see \"{0}\"", GetParam().told));
    Step("agree");
    Play("expect top == Library\nexpect player.gold == 5100\nsee 5,100");

    // Each save tries again, and the player has been told already.
    Play(
        "tap Library.OnClose\nuntil screens.length == 0 60\ntap CommonButtonControl.OpenLibrary\nuntil top == Library");
    Play("frames 60\nexpect screens.length == 1\ntap Library.OnClose\nuntil screens.length == 0 60");
    Play("hold Left\nuntil player.x < 11.4 300\nrelease Left\nawait Event 60\ntap Event");
    Step("read-box");
    // The world map writes the settings, on the same disk: a full disk has been told of already.
    Play("await WorldMapInputBase.GotoTravelOrEnter\nframes 30\nexpect top != CommonPopup");
    Play("expect save.mObjectData.mGold == 5100");
    EXPECT_EQ(GoldInFile(), 100);

    (this->*GetParam().clear)();
    Play("tap WorldMapInputBase.GotoTravelOrEnter");
    Step("agree");
    Play("until scene == LandOfResistance");
    Play(Format("see \"{0}\"", GetParam().worksAgain));
    Step("agree");
    EXPECT_EQ(GoldInFile(), 5100);
    EXPECT_FALSE(PlayerDataManager::Instance().IsAheadOfFile());
    // The failures were logged as well.
    Log::ResetErrors();
    Play("restart\nuntil scene == TitleScene\nexpect save.mObjectData.mGold == 5100");
}

INSTANTIATE_TEST_SUITE_P(Causes, SaveFailure,
                         testing::Values(Cause{"AFullDisk", &MemoryDisk::Fill, &MemoryDisk::Empty, "en",
                                               "the disk is full", "The game saves again"},
                                         Cause{"ASlotThatMayNotBeWritten", &SlotDisk::MakeSlotUnwritable,
                                               &SlotDisk::MakeSlotWritable, "ko", "쓰는 것이 허락되지 않습니다",
                                               "다시 저장됩니다"}),
                         [](const testing::TestParamInfo<Cause>& aInfo) { return std::string(aInfo.param.what); });

// The game on a disk that fills up, in the player's language.
class FullDisk : protected MemoryDisk, public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    FullDisk() : MemoryDisk("1m"), PlayTest({.dataDir = GetPath(), .language = GetParam()}) {}

    void SetUp() override { ASSERT_TRUE(IsMounted()) << GetTrouble(); }

    bool InKorean() const { return std::string_view(GetParam()) == "ko"; }
    const char* Say(const char* aEnglish, const char* aKorean) const { return InKorean() ? aKorean : aEnglish; }

    // A new game's gold, and 5000 more, that no save could keep; the player has been told.
    void GainInVain()
    {
        Step("new-game");
        Fill();
        Play("gold 5000\ntap CommonButtonControl.OpenLibrary");
        Play(Format("see \"{0}\"", Say("the disk is full", "디스크에 빈 공간이 없습니다")));
        Step("agree");
        Play("tap Library.OnClose\nuntil screens.length == 0 60");
    }

    static int GoldInFile()
    {
        return PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(PlayerDataManager::LoadFile(0))
            .mObjectData.mGold;
    }
};

// Closing the window, or Exit on the title, saves once more; when that fails, the player is asked, and may go back.
TEST_P(FullDisk, ClosingSavesOnceMoreAndAsksBeforeLosingWhatCannotBeSaved)
{
    GainInVain();
    Play(Format("close\nsee \"{0}\" 30", Say("The game cannot be saved: the disk is full.",
                                             "게임을 저장할 수 없습니다. 디스크에 빈 공간이 없습니다.")));
    Play("unclipped\nexpect quit == false");
    // Asked again while the question is open, it asks no more; the confirm key goes back to the game.
    Play("close\nframes 30\nexpect screens.length == 1");
    Play(Format("see \"{0}\" 1\nkey enter\nuntil screens.length == 0 60", Say("Go Back", "돌아가기")));
    Play("frames 60\nexpect quit == false\nawait Right");
    EXPECT_EQ(GoldInFile(), 100);

    Empty();
    Play("close\nexpect quit == true");
    EXPECT_EQ(GoldInFile(), 5100);
    Log::ResetErrors();
    Play("restart\nuntil scene == TitleScene\nexpect save.mObjectData.mGold == 5100");
}

// Quitting anyway loses what could not be saved, and only that; the title's Exit asks as the window does.
TEST_P(FullDisk, QuittingAnywayKeepsTheFileAsItWas)
{
    GainInVain();
    Play("scene TitleScene\nawait TitleControl.GAME_EXIT\nuntil idle == true\ntap TitleControl.GAME_EXIT");
    Play(Format(
        "see \"{0}\" 30\nawait CommonPopup.SetResultCancel\ntap CommonPopup.SetResultCancel\nexpect quit == true",
        Say("Quit Anyway", "그래도 끝내기")));
    EXPECT_EQ(GoldInFile(), 100);
    Log::ResetErrors();
}

// Whatever else ends the game, a signal or the end of a script, saves once more: a life played on a full disk, space
// freed, and the game ended at once.
TEST_P(FullDisk, TheEndOfTheGameSavesALifeThatCouldNotBeSaved)
{
    GainInVain();
    Step("live-a-life");
    Play("expect save.mListLibraryData.length == 1");
    Empty();
    Log::ResetErrors();
    Play("restart\nuntil scene == TitleScene\nexpect save.mListLibraryData.length == 1\nexpect save.mObjectData.mGold "
         "> 5000");
}

// The tale's last save fails, and the road that it leads to would take its word away: the word stands until it is
// answered, and the title then goes on with the game in memory, which no file holds.
TEST_P(FullDisk, TheWordOfAFailedSaveOutlastsTheSceneAndTheTitleGoesOnWithTheGame)
{
    Play(
        "await TitleControl.GAME_START\nuntil idle == true\ntap TitleControl.GAME_START\nuntil scene == TutorialScene");
    Step("read-box");
    Fill();
    for (int i = 0; i < 5; ++i) {
        Step("read-box");
    }
    Play("until scene == MainGameScene\nuntil idle == true");
    Play(Format("see \"{0}\" 300", Say("the disk is full", "디스크에 빈 공간이 없습니다")));
    Step("agree");
    Play("frames 120\nexpect screens.length == 0");
    const std::string lName = Play("state save.mObjectData.mName")["state"].AsText();
    EXPECT_FALSE(Files::Exists(PlayerDataManager::GetPath(0)));

    Play("scene TitleScene\nawait TitleControl.GAME_START\nuntil idle == true");
    Play(Format("see {0} 1\ntap TitleControl.GAME_START\nuntil scene == MainGameScene\nuntil idle == true",
                Say("Continue", "\"이어 하기\"")));
    EXPECT_EQ(Play("state save.mObjectData.mName")["state"].AsText(), lName);
    Empty();
    Log::ResetErrors();
}

// A first start on a disk that is full from the beginning: the title is free, the tale's first save that fails tells
// the full disk, once and for the settings as well, its word outlasts the road, and the title goes on with the game.
TEST_P(FullDisk, AFirstStartOnAFullDiskIsToldAtItsFirstSaveAndTheWordOutlastsTheRoad)
{
    Fill();
    Play("await TitleControl.GAME_START\nuntil idle == true\nframes 60\nexpect top == TitleControl");
    Play("tap TitleControl.GAME_START\nuntil scene == TutorialScene");
    for (int i = 0; i < 6; ++i) {
        Step("read-box");
    }
    Play("until scene == MainGameScene\nuntil idle == true");
    Play(Format("see \"{0}\" 300", Say("nor your settings kept", "설정도 지킬 수 없습니다")));
    Step("agree");
    Play("frames 300\nexpect screens.length == 0");
    EXPECT_FALSE(Files::Exists(PlayerDataManager::GetPath(0)));
    Play("scene TitleScene\nawait TitleControl.GAME_START\nuntil idle == true");
    Play(Format("see {0} 1", Say("Continue", "\"이어 하기\"")));
    // The question before quitting does not speak of a last save that never was.
    Play(Format("close\nsee \"{0}\" 30\nunclipped", Say("It has never been saved", "한 번도 저장되지 않았습니다")));
    Empty();
    Log::ResetErrors();
}

// A later start on a disk that filled up meanwhile: the settings that the logo stores cannot be kept, and nothing is
// lost by that; the word comes with the first save that fails, once, and for both.
TEST_P(FullDisk, ALaterStartOnAFullDiskIsToldAtItsFirstSaveThatFails)
{
    Step("new-game");
    Fill();
    Log::ResetErrors();
    Play("restart\nawait TitleControl.GAME_START\nuntil idle == true\nframes 60\nexpect top == TitleControl");
    Play("tap TitleControl.GAME_START\nuntil scene == MainGameScene\nuntil idle == true");
    Play(Format("see \"{0}\" 300", Say("nor your settings kept", "설정도 지킬 수 없습니다")));
    Step("agree");
    Play("frames 300\nexpect screens.length == 0");
    Empty();
    Log::ResetErrors();
}

// The same start, where the player changes a setting that cannot be kept: that is told at once.
TEST_P(FullDisk, ALaterStartOnAFullDiskTellsAChangedSettingAtOnce)
{
    Step("new-game");
    Fill();
    Log::ResetErrors();
    Play("restart\nawait TitleControl.GAME_START\nuntil idle == true");
    Play("tap TitleControl.GAME_SETTING\nawait SettingPopup.OnLanguageUp\nslide m_BGMSlider 0.2");
    Play(Format("see \"{0}\" 300", Say("nor your settings kept", "설정도 지킬 수 없습니다")));
    Step("agree");
    Empty();
    Log::ResetErrors();
}

// The window closed while a scene fades out, and the save fails: the question comes once the next scene is in, and
// stays; and where the disk has room by then, the game quits.
TEST_P(FullDisk, AClosingWhileTheSceneChangesIsAskedOnceTheNextIsIn)
{
    GainInVain();
    Play("scene TitleScene\nclose\nuntil scene == TitleScene\nuntil idle == true");
    Play(Format("see \"{0}\" 120\nframes 120", Say("since it was last saved", "마지막으로 저장된 뒤에")));
    Play(Format("see \"{0}\" 1\nexpect quit == false\nkey enter\nuntil screens.length == 1 60",
                Say("Go Back", "돌아가기")));

    Play("scene MainGameScene\nclose\nframes 1");
    Empty();
    Play("until quit == true 600");
    EXPECT_EQ(GoldInFile(), 5100);
    Log::ResetErrors();
}

// A word about the settings that waited for its turn is not shown once it no longer holds: the disk has room again.
TEST_P(FullDisk, AWordThatNoLongerHoldsWhenItsTurnComesIsNotShown)
{
    Step("title");
    Play("scene TitleScene\nframes 10");
    Fill();
    PlayerDataManager::Instance().ApplySettings();
    Preferences::Save();
    ASSERT_TRUE(Preferences::GetTrouble().has_value());
    Empty();
    Log::ResetErrors();
    Play("await TitleControl.GAME_START\nuntil idle == true\nframes 30\nexpect screens.length == 1");
}

// A game ahead of its file, with room again, ended at each frame of a scene coming in: whatever the frame, and
// whether the window's close or the end of the program ends it, the file holds the whole character. A player that
// has not yet taken in the slot has nothing of it to give.
class EndAsAScene : protected MemoryDisk, public PlayTest {
protected:
    EndAsAScene() : MemoryDisk("1m"), PlayTest({.dataDir = GetPath()}) {}

    void SetUp() override { ASSERT_TRUE(IsMounted()) << GetTrouble(); }

    // A save fails, and the disk has room again.
    void AheadOfTheFile()
    {
        Fill();
        PlayerDataManager::Instance().SavePlayData();
        Log::ResetErrors();
        Empty();
    }

    static SaveData InFile()
    {
        return PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(PlayerDataManager::LoadFile(0));
    }

    // What the slot holds of the character is what it held before.
    static void ExpectWhole(const SaveData& aSaved, const SaveData& aWhole, const std::string& aWhen)
    {
        EXPECT_EQ(aSaved.mObjectData.mName, aWhole.mObjectData.mName) << aWhen;
        EXPECT_EQ(aSaved.mObjectData.mGold, aWhole.mObjectData.mGold) << aWhen;
        EXPECT_EQ(aSaved.mObjectData.mLevel, aWhole.mObjectData.mLevel) << aWhen;
        EXPECT_EQ(aSaved.mListPlayerHavingItemIndex, aWhole.mListPlayerHavingItemIndex) << aWhen;
        EXPECT_EQ(aSaved.mEquipmentItemIndexData, aWhole.mEquipmentItemIndexData) << aWhen;
        EXPECT_EQ(aSaved.mListPlayerHavingSkillIndex, aWhole.mListPlayerHavingSkillIndex) << aWhen;
        EXPECT_EQ(aSaved.mListLibraryData.size(), aWhole.mListLibraryData.size()) << aWhen;
    }
};

TEST_F(EndAsAScene, LeavesTheWholeCharacterInTheSlotAtEveryFrame)
{
    Step("new-game");
    Play("gold 5000\ntap CommonButtonControl.OpenLibrary\nuntil top == Library\ntap Library.OnClose\nuntil "
         "screens.length == 0 60");
    const SaveData lWhole = PlayerDataManager::Instance().GetCurrentSaveData();
    ASSERT_EQ(lWhole.mObjectData.mGold, 5100);
    // The slot is read with the tables of the game loaded, at the title.
    Play("restart\nuntil scene == TitleScene\nuntil idle == true");
    // Round and round, each scene from the one before: the road from the title, the map from the road, the title
    // from the map; each time a frame later, until each is in.
    bool lAllIn = false;
    for (int lFrame = 0; !lAllIn && !HasFailure(); ++lFrame) {
        lAllIn = true;
        for (const std::string_view lScene : {"MainGameScene", "WorldMapScene", "TitleScene"}) {
            AheadOfTheFile();
            Play(Format("scene {0}\nframes {1}", lScene, lFrame));
            lAllIn = lAllIn && Play("state idle")["state"].AsFlag() && Play("state scene")["state"].AsText() == lScene;
            const std::string lWhen = Format("at frame {0} of {1} coming in", lFrame, lScene);
            Play("close\nexpect quit == true");
            ExpectWhole(InFile(), lWhole, "the window's close " + lWhen);

            // A save at the same frame takes nothing from a player that has not read the slot; and the quit hooks,
            // which a signal, a lost display or any other end runs, save once more.
            AheadOfTheFile();
            ExpectWhole(PlayerDataManager::Instance().GetCurrentSaveData(), lWhole, "a save " + lWhen);
            World::Get().Quit();
            ExpectWhole(InFile(), lWhole, "the end of the program " + lWhen);
        }
    }
    Log::ResetErrors();
}

// A game in each of two slots, the first ahead of its file, and the second loaded from the slot screen over it: the
// first is kept in memory and saved, and what is in play goes only into the slot it came from.
class TwoSlots : protected MemoryDisk, public PlayTest {
protected:
    TwoSlots() : MemoryDisk("1m"), PlayTest({.dataDir = GetPath()}) {}

    void SetUp() override
    {
        ASSERT_TRUE(IsMounted()) << GetTrouble();
        Step("new-game");
        Step("reload");
        Play("open DataLoadMenu\nawait Slot1\ntap Slot1\ntap DataLoadMenu.DoDataLoad");
        Step("agree");
        for (int i = 0; i < 6; ++i) {
            Step("read-box");
        }
        Play("until scene == MainGameScene\nuntil idle == true");
        Step("reload");
        Play("tap TitleControl.GAME_START\nuntil scene == MainGameScene\nuntil idle == true\nawait Right");
        m_strSecondName = InFile(1).mObjectData.mName;
        // The first slot's gold, which no save can keep for now.
        Fill();
        Play("gold 5000\ntap CommonButtonControl.OpenLibrary\nsee \"the disk is full\"");
        Step("agree");
        Play("tap Library.OnClose\nuntil screens.length == 0 60");
        ASSERT_EQ(InFile(0).mObjectData.mGold, 100);
    }

    void LoadTheSecond()
    {
        Play("open DataLoadMenu\nawait Slot1\ntap Slot1\ntap DataLoadMenu.DoDataLoad");
        Step("agree");
        Play("until scene == MainGameScene\nuntil idle == true");
    }

    static SaveData InFile(int aSlot)
    {
        return PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(PlayerDataManager::LoadFile(aSlot));
    }

    void ExpectBothKept() const
    {
        EXPECT_EQ(InFile(0).mObjectData.mGold, 5100);
        EXPECT_EQ(InFile(1).mObjectData.mGold, 100);
        EXPECT_EQ(InFile(1).mObjectData.mName, m_strSecondName);
        EXPECT_NE(InFile(0).mObjectData.mName, m_strSecondName);
    }

    std::string m_strSecondName;
};

// With room again, the first save of the second slot saves the first as well, and only then says so.
TEST_F(TwoSlots, TheFirstSaveThatWorksSavesEverySlotAheadOfItsFile)
{
    Empty();
    LoadTheSecond();
    Play("see \"The game saves again\" 300");
    Step("agree");
    EXPECT_FALSE(PlayerDataManager::Instance().IsAnySlotAheadOfFile());
    ExpectBothKept();
    Log::ResetErrors();
}

// While the disk stays full, the end of the game saves both slots once there is room.
TEST_F(TwoSlots, QuittingSavesEverySlotAheadOfItsFile)
{
    LoadTheSecond();
    EXPECT_EQ(InFile(0).mObjectData.mGold, 100);
    Empty();
    Log::ResetErrors();
    Play("restart\nuntil scene == TitleScene\nuntil idle == true");
    ExpectBothKept();
}

INSTANTIATE_TEST_SUITE_P(Languages, FullDisk, testing::Values("en", "ko"),
                         [](const testing::TestParamInfo<const char*>& aInfo) { return std::string(aInfo.param); });

} // namespace
} // namespace tumble
