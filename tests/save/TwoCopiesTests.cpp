#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/TemporaryFolder.h"
#include "save/PlayerDataManager.h"
#include "support/PlayTest.h"
#include "support/RunProgram.h"

#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

// Another process that takes the data folder, as another copy of the game would, and holds it until it is ended or
// the test is.
class OtherHolder {
public:
    OtherHolder()
    {
        int lReady[2];
        if (pipe(lReady) != 0 || (m_Process = fork()) < 0) {
            return;
        }
        if (m_Process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const FolderLock lHeld(Device::Get().dataDir);
            const char lHold = lHeld.GetHold() == FolderLock::eHOLD::OURS ? 'y' : 'n';
            (void)!write(lReady[1], &lHold, 1);
            pause();
            _exit(0);
        }
        char lHold = 0;
        m_bHolds = read(lReady[0], &lHold, 1) == 1 && lHold == 'y';
        close(lReady[0]);
        close(lReady[1]);
    }
    OtherHolder(const OtherHolder&) = delete;
    OtherHolder& operator=(const OtherHolder&) = delete;
    ~OtherHolder() { End(); }

    bool Holds() const { return m_bHolds; }
    void End()
    {
        if (m_Process > 0) {
            kill(m_Process, SIGKILL);
            waitpid(m_Process, nullptr, 0);
            m_Process = 0;
        }
    }

private:
    pid_t m_Process = 0;
    bool m_bHolds = false;
};

int SavedGold()
{
    return PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(PlayerDataManager::LoadFile(0)).mObjectData.mGold;
}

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
    EXPECT_EQ(SavedGold(), 1100);
}

// The first copy was stopped while its lock file was removed, and another took the folder meanwhile: the first writes
// nothing over the other's game and says why, and saves all it holds once the other has quit.
TEST_F(TwoCopies, OneThatLostTheFolderSaysSoAndSavesOnceTheOtherHasQuit)
{
    Step("new-game");
    Play("gold 900");
    PlayerDataManager::Instance().SavePlayData();
    Files::Remove(Files::InDataDir(FolderLock::kFileName));
    OtherHolder lOther;
    ASSERT_TRUE(lOther.Holds());
    Play("gold 100");
    PlayerDataManager::Instance().SavePlayData();
    Play(R"(see "The game cannot be saved: another copy of the game now plays from this data folder." 300)");
    Step("agree");
    EXPECT_EQ(SavedGold(), 1000);
    EXPECT_EQ(PlayerDataManager::Instance().SaveBeforeQuit(), "Quit_OtherCopy");
    Log::ResetErrors();

    lOther.End();
    PlayerDataManager::Instance().SavePlayData();
    Play(R"(see "The game saves again." 300)");
    EXPECT_EQ(SavedGold(), 1100);
}

} // namespace
} // namespace tumble
