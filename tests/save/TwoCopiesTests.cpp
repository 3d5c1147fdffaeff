#include "platform/base/Device.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/TemporaryFolder.h"
#include "save/PlayerDataManager.h"
#include "support/PlayTest.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <tuple>

namespace tumble {
namespace {

// What a second copy of the game, started on this game's data folder, is told and does.
constexpr std::string_view kSecondCopy = R"(see "Another copy of the game is already playing" 300
expect quit == false
include "{0}/playthroughs/steps/agree.play"
until quit == true 60
expect scene == LogoScene
)";

class TwoCopies : public PlayTest {
protected:
    // Starts a second copy on this game's data folder, which must be told and leave.
    void RunSecondCopy()
    {
        const TemporaryFolder lScripts;
        const std::string lScript = lScripts.GetPath() + "/second.play";
        Files::Write(lScript, Format(kSecondCopy, TUMBLEBORN_TESTS_DIR));
        EXPECT_EQ(std::system(
                      Format("'{0}' --data-dir '{1}' '{2}' >/dev/null", PLAYTEST_PROGRAM, m_Game.GetDataDir(), lScript)
                          .c_str()),
                  0);
    }
};

// A double click too many starts a second copy on the folder of a game in play. It is told and leaves, and the first
// copy's slot, with its lives, is as the first copy saved it.
TEST_F(TwoCopies, TheSecondIsToldAndLeavesHavingWrittenNothing)
{
    Step("new-game");
    Step("live-a-life");
    Play("gold 900");
    PlayerDataManager::Instance().SavePlayData();
    const std::string lSlot = Files::Read(PlayerDataManager::GetPath(0)).value();

    RunSecondCopy();
    EXPECT_EQ(Files::Read(PlayerDataManager::GetPath(0)), lSlot);

    // The first plays and saves on, and a restart of its own finds the folder free.
    Play("gold 100\ntap CommonButtonControl.OpenLibrary\nuntil top == Library");
    const SaveData lSaved = PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(PlayerDataManager::LoadFile(0));
    EXPECT_EQ(lSaved.mListLibraryData.size(), 1U);
    EXPECT_EQ(lSaved.mObjectData.mGold, PlayerDataManager::Instance().GetGold());
    Play("restart\nuntil scene == TitleScene\nexpect save.mListLibraryData.length == 1");
}

// A folder named as the lock file holds as a lock file does: the second copy is told and leaves, as above.
TEST_F(TwoCopies, AFolderInThePlaceOfTheLockFileKeepsTheSecondOutAsWell)
{
    Step("new-game");
    Play("gold 900");
    PlayerDataManager::Instance().SavePlayData();
    const std::string lLock = Files::InDataDir(FolderLock::kFileName);
    Files::Remove(lLock);
    ASSERT_EQ(mkdir(lLock.c_str(), 0755), 0);
    Step("reload");
    const std::string lSlot = Files::Read(PlayerDataManager::GetPath(0)).value();

    RunSecondCopy();
    EXPECT_EQ(Files::Read(PlayerDataManager::GetPath(0)), lSlot);
    Play("tap TitleControl.GAME_START\nuntil scene == MainGameScene\nuntil idle == true\nexpect player.gold == 1000");
}

// A clean-up tool removes the lock file while the game runs, a synced folder puts another in its place, or the player
// removes the whole data folder: from the next frame on, the game holds the file that is there, or makes the folder
// and the file again, and a second copy is told and leaves as before.
TEST_F(TwoCopies, TheLockHoldsWhenItsFileIsRemovedOrReplaced)
{
    Step("new-game");
    Play("gold 900");
    PlayerDataManager::Instance().SavePlayData();
    const std::string lLock = Files::InDataDir(FolderLock::kFileName);
    const std::tuple<const char*, std::function<void()>> lChanges[] = {
        {"removed", [&] { Files::Remove(lLock); }},
        {"replaced by another file", [&] { Files::Write(lLock, "from the cloud"); }},
        {"gone with the whole data folder", [&] { std::filesystem::remove_all(Device::Get().dataDir); }},
    };
    for (const auto& [lWhat, lChange] : lChanges) {
        SCOPED_TRACE(lWhat);
        lChange();
        Play("frames 1");
        const std::optional<std::string> lSlot = Files::Read(PlayerDataManager::GetPath(0));
        RunSecondCopy();
        EXPECT_EQ(Files::Read(PlayerDataManager::GetPath(0)), lSlot);
    }
    Play("gold 100");
    PlayerDataManager::Instance().SavePlayData();
    EXPECT_EQ(
        PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(PlayerDataManager::LoadFile(0)).mObjectData.mGold,
        1100);
}

} // namespace
} // namespace tumble
