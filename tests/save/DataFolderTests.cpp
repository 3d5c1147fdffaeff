#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TemporaryFolder.h"
#include "save/PlayerDataManager.h"
#include "support/PlayTest.h"
#include "support/WithoutOverride.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace tumble {
namespace {

class DataFolder : public PlayTest {
protected:
    // A game of 900 gold saved, and its slot put where aPlace says, in a synced folder, with a link to it in its place.
    // Answers the slot's path.
    std::string LinkTheSlotOut(const std::string& aTarget, const std::function<void(const std::string&)>& aPlace)
    {
        Step("new-game");
        Play("gold 900");
        PlayerDataManager::Instance().SavePlayData();
        const std::string lSlot = PlayerDataManager::GetPath(0);
        aPlace(lSlot);
        Files::Remove(lSlot);
        EXPECT_EQ(symlink(aTarget.c_str(), lSlot.c_str()), 0);
        return lSlot;
    }
};

bool IsLink(const std::string& aPath)
{
    struct stat lStatus {};
    return lstat(aPath.c_str(), &lStatus) == 0 && S_ISLNK(lStatus.st_mode);
}

int SavedGold(const std::string& aPath)
{
    return PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(Files::Read(aPath).value()).mObjectData.mGold;
}

// The player's own files in the data folder, which look like drafts, and the drafts that a copy of the game left when
// it was killed in the middle of a save.
const char* const kPlayersFiles[] = {"holiday.2024-07.tmp", "my thesis.1-2.tmp", "SaveData00.dat.old.3-4.tmp"};
const char* const kLeftDrafts[] = {"SaveData00.dat.999999-1.tmp", "SaveData02.dat.12-345.tmp"};

void PutFilesAndDrafts()
{
    for (const char* lName : kPlayersFiles) {
        Files::Write(Files::InDataDir(lName), "mine");
    }
    for (const char* lName : kLeftDrafts) {
        Files::Write(Files::InDataDir(lName), "half a save");
    }
}

// Taking the folder at the start, the game clears the drafts of its slots, and nothing else.
TEST_F(DataFolder, OnlyTheDraftsOfTheGamesOwnSlotsAreCleared)
{
    Step("new-game");
    PutFilesAndDrafts();
    Step("reload");
    for (const char* lName : kPlayersFiles) {
        EXPECT_EQ(Files::Read(Files::InDataDir(lName)), "mine") << lName;
    }
    for (const char* lName : kLeftDrafts) {
        EXPECT_FALSE(Files::Exists(Files::InDataDir(lName))) << lName;
    }
}

// A slot in a synced folder, linked from the data folder, is read and saved through its link: the link stays, and the
// file it leads to holds the newest game.
TEST_F(DataFolder, ALinkedSlotIsSavedThroughItsLink)
{
    const TemporaryFolder lSynced;
    const std::string lTarget = lSynced.GetPath() + "/my game.dat";
    const std::string lSlot =
        LinkTheSlotOut(lTarget, [&](const std::string& aSlot) { std::filesystem::copy_file(aSlot, lTarget); });

    Step("reload");
    Play("tap TitleControl.GAME_START\nuntil scene == MainGameScene\nuntil idle == true\nexpect player.gold == 1000");
    Play("gold 234");
    PlayerDataManager::Instance().SavePlayData();
    EXPECT_TRUE(IsLink(lSlot));
    EXPECT_EQ(SavedGold(lTarget), 1234);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(lSynced.GetPath()), {}), 1) << "no draft is left";

    Step("reload");
    Play("tap TitleControl.GAME_START\nuntil scene == MainGameScene\nuntil idle == true\nexpect player.gold == 1234");
    EXPECT_TRUE(IsLink(lSlot));
}

// Nothing can keep a second copy out: the player is told so before anything is read or written, and the game then
// plays and saves as it would. Drafts stay, since one could be a save that another copy is writing.
TEST_F(DataFolder, WithoutAnyLockThePlayerIsToldBeforeAnythingIsSavedAndThenPlays)
{
    Step("new-game");
    Play("gold 900");
    PlayerDataManager::Instance().SavePlayData();
    const std::string lSaved = Files::Read(PlayerDataManager::GetPath(0)).value();
    const std::string lSettings = Files::Read(Files::InDataDir("Preferences.sqlite")).value();
    PutFilesAndDrafts();
    const std::string lLock = Files::InDataDir(FolderLock::kFileName);
    Files::Remove(lLock);
    ASSERT_EQ(symlink(FolderLock::kFileName.data(), lLock.c_str()), 0);

    Play(R"(restart
            see "cannot make sure that only one copy of it plays from this data folder" 300
            see "remove Playing.lock from the data folder" 1
            frames 400
            expect scene == LogoScene)");
    EXPECT_EQ(Files::Read(PlayerDataManager::GetPath(0)), lSaved);
    EXPECT_EQ(Files::Read(Files::InDataDir("Preferences.sqlite")), lSettings);
    for (const char* lName : kLeftDrafts) {
        EXPECT_TRUE(Files::Exists(Files::InDataDir(lName))) << lName;
    }
    Step("agree");
    Play("until scene == TitleScene 300");
    Step("title");
    Play("tap TitleControl.GAME_START\nuntil scene == MainGameScene\nuntil idle == true\nexpect player.gold == 1000");
    Play("gold 100");
    PlayerDataManager::Instance().SavePlayData();
    EXPECT_EQ(SavedGold(PlayerDataManager::GetPath(0)), 1100);
    EXPECT_TRUE(IsLink(lLock));
    EXPECT_NE(Files::Read(Files::InDataDir("Preferences.sqlite")), lSettings) << "the settings are written once told";
}

// A slot linked to a pipe holds no file to replace: the save writes nothing there and fails, and the player is told
// that the file may not be written. Once the pipe has gone, the next save writes the whole game through the link.
TEST_F(DataFolder, ASlotLinkedToAPipeIsNotWrittenOverAndIsTold)
{
    const TemporaryFolder lSynced;
    const std::string lPipe = lSynced.GetPath() + "/my game.dat";
    const std::string lSlot =
        LinkTheSlotOut(lPipe, [&](const std::string&) { ASSERT_EQ(mkfifo(lPipe.c_str(), 0600), 0); });

    Play("gold 234");
    PlayerDataManager::Instance().SavePlayData();
    Play(R"(see "The game cannot be saved: the save file may not be written." 300)");
    Step("agree");
    struct stat lStatus {};
    ASSERT_EQ(lstat(lPipe.c_str(), &lStatus), 0);
    EXPECT_TRUE(S_ISFIFO(lStatus.st_mode));
    EXPECT_TRUE(PlayerDataManager::Instance().IsAheadOfFile());
    Log::ResetErrors();

    Files::Remove(lPipe);
    PlayerDataManager::Instance().SavePlayData();
    Play(R"(see "The game saves again." 300)");
    EXPECT_EQ(SavedGold(lPipe), 1234);
    EXPECT_TRUE(IsLink(lSlot));
}

// The data folder removed while the game runs is made again, whether the next save or the next frame comes first: the
// game holds it again, saves the whole game there and keeps the settings in it.
TEST_F(DataFolder, ADataFolderRemovedInPlayIsMadeAgain)
{
    Step("new-game");
    Play("gold 900");
    PlayerDataManager::Instance().SavePlayData();
    for (const char* lFirst : {"", "frames 1"}) {
        SCOPED_TRACE(*lFirst ? "a frame first" : "the save first");
        std::filesystem::remove_all(Device::Get().dataDir);
        if (*lFirst) {
            Play(lFirst);
        }
        Play("gold 100");
        PlayerDataManager::Instance().SavePlayData();
        EXPECT_FALSE(PlayerDataManager::Instance().IsSaveFailing());
        EXPECT_TRUE(Files::Exists(Files::InDataDir(FolderLock::kFileName)));
        Preferences::SetInt("count", 3);
        Play("frames 1");
        EXPECT_EQ(Preferences::GetTrouble(), std::nullopt);
    }
    EXPECT_EQ(SavedGold(PlayerDataManager::GetPath(0)), 1200);
    Step("reload");
    Play("tap TitleControl.GAME_START\nuntil scene == MainGameScene\nuntil idle == true\nexpect player.gold == 1200");
}

// The data folder gone from a folder that may not be written: it cannot be made again, and the word tells that the
// save may not be written, not that the disk failed. Once it may, the folder and all that was done come back.
struct ParentFolder {
    TemporaryFolder parent;
};

class GoneDataFolder : protected ParentFolder, public PlayTest {
protected:
    GoneDataFolder() : PlayTest({.dataDir = parent.GetPath() + "/data"}) {}
};

TEST_F(GoneDataFolder, ThatCannotBeMadeAgainIsToldWithItsCause)
{
    Step("new-game");
    Play("gold 900");
    PlayerDataManager::Instance().SavePlayData();
    std::filesystem::remove_all(Device::Get().dataDir);
    ASSERT_EQ(chmod(parent.GetPath().c_str(), 0555), 0);
    {
        const WithoutOverride lAsAnybody;
        Play("gold 100");
        PlayerDataManager::Instance().SavePlayData();
        Play(R"(see "The game cannot be saved: the save file may not be written." 300)");
    }
    Log::ResetErrors();
    ASSERT_EQ(chmod(parent.GetPath().c_str(), 0755), 0);
    Step("agree");
    PlayerDataManager::Instance().SavePlayData();
    Play(R"(see "The game saves again." 300)");
    EXPECT_EQ(SavedGold(PlayerDataManager::GetPath(0)), 1100);
}

} // namespace
} // namespace tumble
