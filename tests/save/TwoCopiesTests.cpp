#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/TemporaryFolder.h"
#include "save/PlayerDataManager.h"
#include "support/PlayTest.h"
#include "support/RunProgram.h"

#include <sys/stat.h>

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
        const Ran lRan = RunProgram({PLAYTEST_PROGRAM, "--data-dir", m_Game.GetDataDir(), lScript});
        EXPECT_TRUE(lRan.Succeeded()) << lRan.said;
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

} // namespace
} // namespace tumble
