#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/objects/World.h"
#include "platform/storage/Files.h"
#include "save/PlayerDataManager.h"
#include "support/PlayTest.h"
#include "support/WithoutOverride.h"
#include "world/events/WayPointCampObject.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <functional>

namespace tumble {
namespace {

// A slot file that is there but cannot be read, for a reason that lies outside it.
struct Obstacle {
    const char* what;
    std::function<void(const std::string&)> put;
    // Whether the obstacle is still just as it was put.
    std::function<bool(const std::string&)> isStanding;
    std::function<void(const std::string&)> clear;
};

std::string LinkTarget(const std::string& aPath)
{
    std::array<char, 64> lTarget{};
    const ssize_t lLength = readlink(aPath.c_str(), lTarget.data(), lTarget.size());
    return lLength > 0 ? std::string(lTarget.data(), std::size_t(lLength)) : "";
}

bool IsReadable(const std::string& aPath)
{
    try {
        Files::Read(aPath);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool IsFolder(const std::string& aPath)
{
    struct stat lStatus {};
    return stat(aPath.c_str(), &lStatus) == 0 && S_ISDIR(lStatus.st_mode);
}

bool IsPipe(const std::string& aPath)
{
    struct stat lStatus {};
    return lstat(aPath.c_str(), &lStatus) == 0 && S_ISFIFO(lStatus.st_mode);
}

void PutFolder(const std::string& aPath)
{
    Files::Remove(aPath);
    mkdir(aPath.c_str(), 0700);
    Files::Write(aPath + "/notes", "mine");
}

bool IsFolderWithNotes(const std::string& aPath)
{
    return IsFolder(aPath) && Files::Read(aPath + "/notes") == "mine";
}

void RemoveFolder(const std::string& aPath)
{
    Files::Remove(aPath + "/notes");
    rmdir(aPath.c_str());
}

class UnreadableFile : public PlayTest {
protected:
    UnreadableFile()
    {
        Step("new-game");
        Play("gold 900");
        PlayerDataManager::Instance().SavePlayData();
        m_nSavedGold = PlayerDataManager::Instance().GetGold();
    }

    static std::string Path() { return PlayerDataManager::GetPath(0); }

    // At the logo the player is told, within the logo's first five seconds, and the title follows as without a word.
    void RestartAndBeTold(const std::string& aText)
    {
        Play("restart\nsee \"" + aText + "\" 300\nexpect scene == LogoScene");
        Step("agree");
        Play("until scene == TitleScene 300");
    }

    // The tale, which makes a new character, to the royal road.
    void BeginANewGame()
    {
        Play("await TitleControl.GAME_START\nuntil idle == true\nsee Begin 1\ntap TitleControl.GAME_START");
        Play("until scene == TutorialScene");
        for (int i = 0; i < 6; ++i) {
            Step("read-box");
        }
        Play("until scene == MainGameScene\nuntil idle == true\nawait Right\nexpect player.gold == 100");
    }

    // From the logo, where the player is told, through the title, which has nothing to go on from, and the tale to
    // the royal road, then to a camp and through a life with its journal: every one of them saves when it can.
    void PlayEverythingThatSaves()
    {
        RestartAndBeTold("cannot be read");
        BeginANewGame();
        // The new character is played, and each of these saves in vain.
        const Vec3 lCamp = World::FindFirst<WayPointCampObject>()->GetEntity().GetPosition();
        Play(Format("place {0} {1}\nawait Event\ntap Event\nframes 150\nawait Right", lCamp.x, lCamp.y + 0.3F));
        Step("live-a-life");
        EXPECT_ANY_THROW(PlayerDataManager::Instance().SetDecryptedJsonStringToCurrnetSaveData(m_strSaved));
        Log::ResetErrors();
    }

    std::string m_strSaved;
    int m_nSavedGold = 0;
};

TEST_F(UnreadableFile, IsLeftAsItIsAndNotWrittenOverAndThePlayerIsTold)
{
    const Obstacle lObstacles[] = {
        {"a folder where the file should be", PutFolder, IsFolderWithNotes,
         [this](const std::string& aPath) {
             RemoveFolder(aPath);
             Files::Write(aPath, m_strSaved);
         }},
        // Opened for reading, it would wait for a writer for good.
        {"a pipe",
         [](const std::string& aPath) {
             Files::Remove(aPath);
             mkfifo(aPath.c_str(), 0600);
         },
         IsPipe,
         [this](const std::string& aPath) {
             Files::Remove(aPath);
             Files::Write(aPath, m_strSaved);
         }},
        // Read, it would never end.
        {"a link to /dev/zero",
         [](const std::string& aPath) {
             Files::Remove(aPath);
             symlink("/dev/zero", aPath.c_str());
         },
         [](const std::string& aPath) { return LinkTarget(aPath) == "/dev/zero"; },
         [this](const std::string& aPath) {
             Files::Remove(aPath);
             Files::Write(aPath, m_strSaved);
         }},
        // What it holds is looked at once it may be read again.
        {"a file that nobody may read", [](const std::string& aPath) { chmod(aPath.c_str(), 0); },
         [](const std::string& aPath) {
             struct stat lStatus {};
             return stat(aPath.c_str(), &lStatus) == 0 && S_ISREG(lStatus.st_mode) && (lStatus.st_mode & 0777) == 0;
         },
         [](const std::string& aPath) { chmod(aPath.c_str(), 0600); }},
        // Reading the start of a process's own memory fails as a broken disk does.
        {"a disk that fails",
         [](const std::string& aPath) {
             Files::Remove(aPath);
             symlink("/proc/self/mem", aPath.c_str());
         },
         [](const std::string& aPath) { return LinkTarget(aPath) == "/proc/self/mem"; },
         [this](const std::string& aPath) {
             Files::Remove(aPath);
             Files::Write(aPath, m_strSaved);
         }},
    };
    for (const Obstacle& lObstacle : lObstacles) {
        SCOPED_TRACE(lObstacle.what);
        m_strSaved = Files::Read(Path()).value();
        lObstacle.put(Path());
        {
            // A reader that took it in would go on as if it were a save, and what follows would only be muddled.
            const WithoutOverride lLikeAnybody;
            ASSERT_FALSE(IsReadable(Path())) << "the game reads it";
            PlayEverythingThatSaves();
        }
        EXPECT_TRUE(lObstacle.isStanding(Path()));
        EXPECT_FALSE(Files::Exists(Path() + ".unreadable-1"));
        lObstacle.clear(Path());
        EXPECT_EQ(Files::Read(Path()), m_strSaved);

        Step("reload");
        Play("tap TitleControl.GAME_START\nuntil scene == MainGameScene\nuntil idle == true");
        EXPECT_EQ(Play("state player.gold")["state"].AsInt(), m_nSavedGold) << "the file as it was saved";
    }
}

TEST_F(UnreadableFile, ADamagedFileIsSetAsideWholeAndThePlayerToldUnderWhatName)
{
    const std::string lDamaged = Files::Read(Path()).value().substr(0, 100);
    Files::Write(Path(), lDamaged);
    RestartAndBeTold("kept whole in the data folder as SaveData00.dat.unreadable-1, and a new game begins");
    Log::ResetErrors();
    EXPECT_EQ(Files::Read(Path() + ".unreadable-1"), lDamaged);
    BeginANewGame();

    // Damaged after the logo read it, the game read then goes on, and the word outlasts the title.
    Step("reload");
    Files::Write(Path(), Files::Read(Path()).value().substr(0, 100));
    Play("see Continue 1\ntap TitleControl.GAME_START\nuntil scene == MainGameScene");
    Play("see \"SaveData00.dat.unreadable-2. The game in play goes on\" 300");
    Step("agree");
    Log::ResetErrors();
    Play("until idle == true\nexpect player.gold == 100");
    EXPECT_TRUE(PlayerDataManager::Instance().IsExistSaveData());
}

// The player was asked to take away what holds the slot, and may do so while playing.
TEST_F(UnreadableFile, IsHeldOnlyWhileItStandsAndAFileThatTurnsUpMeanwhileIsNotWrittenOver)
{
    const std::string lSaved = Files::Read(Path()).value();
    PutFolder(Path());
    RestartAndBeTold("cannot be read");
    Log::ResetErrors();
    BeginANewGame();
    EXPECT_TRUE(IsFolderWithNotes(Path()));

    // Nor is it taken in under the player's feet, on the way to the world map which reads the slot: the next start
    // reads it.
    RemoveFolder(Path());
    Files::Write(Path(), lSaved);
    Play("gold 50\nhold Left\nuntil player.x < 11.4 300\nrelease Left\nawait Event 60\ntap Event");
    Step("read-box");
    Play("until scene == WorldMapScene\nuntil idle == true");
    EXPECT_EQ(Files::Read(Path()), lSaved);
    EXPECT_EQ(PlayerDataManager::Instance().GetGold(), 150);

    Files::Remove(Path());
    Play("await WorldMapInputBase.GotoTravelOrEnter\ntap WorldMapInputBase.GotoTravelOrEnter");
    Step("agree");
    Play("until scene == LandOfResistance\nuntil idle == true");
    Step("reload");
    Play("tap TitleControl.GAME_START\nuntil scene == MainGameScene\nuntil idle == true");
    EXPECT_EQ(Play("state player.gold")["state"].AsInt(), 150) << "the game played since, saved once the way was free";
}

TEST_F(UnreadableFile, ErasingWhatCannotBeErasedSaysSoAndErasesNothing)
{
    PutFolder(Path());
    RestartAndBeTold("cannot be read");
    Log::ResetErrors();
    Play(R"(await TitleControl.GAME_SETTING
            until idle == true
            tap TitleControl.GAME_SETTING
            await SettingPopup.OnGoToMain
            tap SettingPopup.OnGoToMain
            await InputField
            tap InputField
            type "Erase Each Record Of Saves")");
    Step("agree");
    Play("see \"SaveData00.dat in the data folder cannot be removed. Nothing was erased.\" 60");
    Step("agree");
    Play("tap SettingPopup.OnClose\nopen DataLoadMenu\nawait Slot0\ntap DataLoadMenu.OnDeleteDataPopup\nawait "
         "InputField");
    Play("tap InputField\ntype \"Erase Each Record Of Saves\"");
    Step("agree");
    Play("see \"cannot be removed\" 60");
    Step("agree");
    EXPECT_EQ(Log::ErrorCount(), 2);
    Log::ResetErrors();
    EXPECT_TRUE(IsFolderWithNotes(Path()));
    EXPECT_EQ(Play("texts")["texts"].ToJson().find("Wiped clean"), std::string::npos);
}

} // namespace
} // namespace tumble
