/*
 * Plays whole starts of the game against one services file, an SQLite database, and checks both
 * what the player reads on screen and what the file holds. A Visit runs the game by play scripts,
 * while ServicesFile and Database reach the same file directly, to prepare scores, damage a copy
 * or count rows. Many tests turn on when the file is locked: before a Visit starts, its sign-in
 * meets the lock; after, only later requests do.
 */
#include "platform/base/Device.h"
#include "platform/base/Strings.h"
#include "platform/objects/World.h"
#include "platform/online/ServicesFile.h"
#include "platform/storage/Files.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "services/GPGSIds.h"
#include "services/GPGSUtility.h"
#include "services/WorldRankingNode.h"
#include "support/HeldFile.h"
#include "support/LockingProcess.h"
#include "support/PlayTest.h"
#include "support/TablesTest.h"
#include "support/WorldTest.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumble {

namespace {

// Ends a process of a test's own, telling why, when what must hold does not.
void Expect(bool aHolds, const char* aWhat)
{
    // Meant for the child of a death test, whose failed expectations the parent would not count.
    // The exit code 1 is what the parent sees, and _Exit leaves at once without running the
    // destructors or exit handlers copied from it.
    if (!aHolds) {
        std::fprintf(stderr, "%s\n", aWhat);
        std::_Exit(1);
    }
}

// One start of the game, in a data folder of its own, signed in to a services file that other starts share.
class Visit : public PlayTest {
public:
    Visit(const std::string& aAccount, const std::string& aServicesFile, std::uint64_t aSeed = 1,
          const std::string& aLanguage = "en", const std::string& aDataDir = "", bool aSteady = true)
        : PlayTest({.dataDir = aDataDir,
                    .seed = aSeed,
                    .language = aLanguage,
                    .account = aAccount,
                    .servicesFile = aServicesFile,
                    .steadyServices = aSteady})
    {
        // The constructor returns with the title idle, so a test can tap its controls straight
        // away, and a sign-in made on the way there has already met whatever state the file was
        // in.
        Play("await TitleControl.GAME_START\nuntil idle == true");
    }
    using PlayTest::Play;
    using PlayTest::Step;

    // Waits for each control in turn, and taps it.
    void Tap(std::initializer_list<const char*> aControls)
    {
        for (const char* lControl : aControls) {
            Play(Format("await {0} 600\ntap {0}", lControl));
        }
    }

    void LiveOneLife()
    {
        // The life is over when the library list holds exactly one entry, which counts on the new
        // game having begun with an empty one.
        Step("new-game");
        Play("tap ShotControlUI.Shot\nframes 20\ntap ShotControlUI.Shot\nuntil save.mListLibraryData.length == 1 "
             "6000\nframes 10");
    }

    void OpenCloudScreen() { Tap({"TitleControl.GAME_SETTING", "SettingPopup.OnDataSyncMenu"}); }

    // Confirms the button's question, and reads and dismisses the outcome.
    void Sync(const char* aButton, const std::string& aOutcome)
    {
        // Needs the cloud screen on top and leaves it there, so that calls can follow one another.
        // The same OK control is tapped twice, first on the question and then on the outcome.
        Tap({aButton, "CommonPopup.SetResultOK"});
        Play(Format("see \"{0}\" 600", aOutcome));
        Play("frames 30\nunclipped");
        Tap({"CommonPopup.SetResultOK"});
        Play("until top == DataSyncMenu 120");
    }

private:
    // A Visit is made as a plain object inside other tests, so the framework never runs it as a
    // test, but the pure virtual body must be defined for it to be made at all.
    void TestBody() override {}
};

class Online : public testing::Test {
protected:
    // The folder must stay declared before the path, which is built from it. The framework makes a
    // new fixture for each test, so no test finds another's services file.
    TemporaryFolder m_Shared;
    const std::string m_strFile = m_Shared.GetPath() + "/Services.sqlite";
};

// Another program's hold on the services file, which is let go before the game that waits on it ends.
class Holder {
public:
    explicit Holder(const std::string& aFile) : m_Held(std::make_unique<LockingProcess>(aFile)) {}
    // May be called more than once: resetting an empty pointer does nothing, so a guard can let go
    // again after the test has.
    void LetGo() { m_Held.reset(); }

private:
    std::unique_ptr<LockingProcess> m_Held;
};

std::string TextOf(std::string_view aPath)
{
    return World::Find(aPath)->GetComponent<UiText>()->GetText();
}

using SignIn = WorldTest;

TEST_F(SignIn, AUserWhomTheClientKnowsAlreadyIsNamedAtOnce)
{
    Device::Get().account = "ann";
    GameServices::Get().SignIn([](ServiceStatus) {});
    RunFrames();
    // The client is signed in beforehand, without GPGSUtility. DoLogin must then return true by
    // itself, and calling its callback fails the test.
    EXPECT_TRUE(GPGSUtility::Instance().DoLogin([] { ADD_FAILURE(); }));
    EXPECT_EQ(GPGSUtility::Instance().GetUserName(), "ann");
}

using NoThread = TablesTest;

// In a process of its own, which the system lets make no more threads, and then lets again.
TEST_F(NoThread, ASignInIsAnsweredAndThePlayerToldWhy)
{
    rlimit lUsual{};
    getrlimit(RLIMIT_NPROC, &lUsual);
    const auto lLimitThreads = [&](rlim_t aLimit) {
        // Only the soft limit moves. The hard one stays as it was, because an ordinary user could
        // not raise it again for the second sign-in.
        const rlimit lLimit{aLimit, lUsual.rlim_max};
        Expect(setrlimit(RLIMIT_NPROC, &lLimit) == 0, "the limit is not taken");
    };
    // The limit, the change of user and the sign-ins stay in the child. The parent asks for exit
    // code 0 and for the printed reason on stderr; a child ended by the alarm dies of a signal and
    // so fails.
    EXPECT_EXIT(
        {
            // Unanswered requests would hold the frame for ever.
            alarm(30);
            lLimitThreads(1);
            // A superuser is not held to the limit; an ordinary one, with a folder it may write, is.
            if (getuid() == 0) {
                // The folder is opened to everybody first, since after setuid the process no
                // longer owns it. There is no way back to superuser, which does no harm in a
                // process about to end.
                Expect(chmod(m_DataDir.GetPath().c_str(), 0777) == 0 && setuid(65534) == 0, "no ordinary user");
            }
            GPGSUtility& lServices = GPGSUtility::Instance();
            bool lFailed = false;
            lServices.DoLogin([] { Expect(false, "signed in without a thread"); }, [&] { lFailed = true; });
            RunFrames(2);
            Expect(lFailed && !lServices.IsLogin(), "the sign-in was not answered");
            std::fprintf(stderr, "%s\n", lServices.WhyNotSignedIn().c_str());

            lLimitThreads(lUsual.rlim_cur);
            lServices.DoLogin();
            RunFrames(2);
            Expect(lServices.IsLogin(), "the next sign-in made no thread");
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "Signing in failed.\nThe game services could not start. Close some other programs");
}

TEST_F(Online, TwoAccountsSeeEachOtherOnEveryPage)
{
    // Each Visit is a temporary that ends with its statement, so ann's game has closed before bo's
    // begins.
    Visit("ann", m_strFile, 1).LiveOneLife();
    Visit("bo", m_strFile, 2).LiveOneLife();
    // So that every page has an order to get right: bo leads where high is best, and ann in wickedness.
    for (const char* lBoard :
         {GPGSIds::leaderboard_passing_time, GPGSIds::leaderboard_fame, GPGSIds::leaderboard_morality,
          GPGSIds::leaderboard_number_of_items_you_have, GPGSIds::leaderboard_the_number_that_arrived_at_the_king}) {
        ASSERT_EQ(ServicesFile(m_strFile).ReadPage({lBoard}, "bo").size(), 2U) << lBoard;
        ServicesFile(m_strFile).KeepBestScore({lBoard}, "bo", 900000);
    }
    // This board is the one ranked the other way round, so the low score of -900 puts ann in
    // front.
    ServicesFile(m_strFile).KeepBestScore({GPGSIds::leaderboard_immorality, true}, "ann", -900);

    for (const std::string lAccount : {"ann", "bo"}) {
        Visit lVisit(lAccount, m_strFile);
        // The rankings open on Fame, the second page; one step back reaches Time Aloft, from where
        // the loop goes forward through all six.
        lVisit.Tap({"TitleControl.GAME_RANKING", "WorldRanking.OnPrevious"});
        for (const std::string lPage :
             {"Time Aloft", "Fame", "Most Virtuous", "Most Wicked", "Things Owned", "Audiences with the King"}) {
            SCOPED_TRACE(lAccount + " on " + lPage);
            lVisit.Play("await WorldRanking.OnClose 600\nunclipped");
            const std::string lLeader = lPage == "Most Wicked" ? "ann" : "bo";
            const std::vector<Ref<WorldRankingNode>> lRows = World::FindAll<WorldRankingNode>();
            EXPECT_EQ(TextOf("Panel/PageTitle"), lPage);
            ASSERT_EQ(lRows.size(), 2U);
            EXPECT_EQ(lRows[0]->mGoogleID->GetText(), lLeader);
            EXPECT_EQ(TextOf("Own/Name"), lAccount);
            EXPECT_EQ(TextOf("Own/Rank"), lAccount == lLeader ? "1" : "2");
            // The last page has nothing after it, so its next button must not take a tap, and the
            // script throws.
            if (lPage.ends_with("King")) {
                EXPECT_ANY_THROW(lVisit.Play("tap WorldRanking.OnNext"));
            } else {
                lVisit.Play("tap WorldRanking.OnNext");
            }
        }
    }
}

// A rank of seven digits fits its column, in the rows and in the player's own row.
TEST_F(Online, ABoardOfAMillionPlayersShowsThePlayersRank)
{
    {
        // Opening the file as a ServicesFile makes the tables that the plain SQL below inserts
        // into.
        const ServicesFile lMade(m_strFile);
        // The made-up players score from 11 to 1,000,010, so ann with her 1 is below them all and
        // ranks 1,000,001. The first row shown is 24 ranks above her, at 999,977.
        Database(m_strFile).Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)"
                                " INSERT INTO scores SELECT ?, 'p' || i, i + 10, '2026-04-01 10:00:00' FROM n",
                                {GPGSIds::leaderboard_fame});
        ServicesFile(m_strFile).KeepBestScore({GPGSIds::leaderboard_fame}, "ann", 1);
    }
    for (const std::string lLanguage : {"en", "ko"}) {
        SCOPED_TRACE(lLanguage);
        Visit lVisit("ann", m_strFile, 1, lLanguage);
        lVisit.Tap({"TitleControl.GAME_RANKING"});
        lVisit.Play("await WorldRanking.OnClose 600\nframes 30\nunclipped");
        EXPECT_EQ(TextOf("Own/Rank"), "1,000,001");
        EXPECT_EQ(World::FindAll<WorldRankingNode>().front()->mRanking->GetText(), "999,977");
    }
}

TEST_F(Online, ASaveTravelsToAnEmptyFolderButNeverOverAnother)
{
    {
        Visit lHome("ann", m_strFile);
        lHome.Step("new-game");
        lHome.Play("gold 4321");
        PlayerDataManager::Instance().SaveGold();
        lHome.Play("restart");
        lHome.OpenCloudScreen();
        lHome.Sync("DataSyncMenu.OnUpload", "Safely stowed");
        lHome.Play("see \"Last copy: 2026-05-01 12:\" 1");
        lHome.Sync("DataSyncMenu.OnDownload", "already a save here");
    }
    // No data folder is passed, so this start has an empty one and shares only the services file
    // with the first.
    Visit lAway("ann", m_strFile);
    lAway.OpenCloudScreen();
    // Tried before the download on purpose: an upload with nothing to send must leave the cloud
    // copy alone, or the next line would have no save to bring back.
    lAway.Sync("DataSyncMenu.OnUpload", "no save to send");
    lAway.Sync("DataSyncMenu.OnDownload", "Your save is back");
    lAway.Tap({"DataSyncMenu.OnClose", "SettingPopup.OnClose", "TitleControl.GAME_START"});
    lAway.Play("until scene == MainGameScene 600\nuntil idle == true\nexpect player.gold >= 4321");
}

TEST_F(Online, AnEmptyOrDamagedCloudCopyChangesNothing)
{
    Visit lVisit("ann", m_strFile);
    lVisit.OpenCloudScreen();
    lVisit.Play("see \"Last copy: No record\" 60");
    lVisit.Sync("DataSyncMenu.OnDownload", "empty or cannot be read");
    // The two fail at different steps: the first was never encrypted, while the second decrypts
    // well but is JSON that breaks off.
    for (const std::string& lBytes : {std::string("moths"), PlayerDataManager::Encrypt("[1,2")}) {
        ServicesFile(m_strFile).WriteSavedGame("ann", {"SaveFile", ""}, lBytes);
        lVisit.Sync("DataSyncMenu.OnDownload", "empty or cannot be read");
    }
    Files::Write(m_strFile, std::string(4096, 'x'));
    lVisit.Sync("DataSyncMenu.OnDownload", "The services file is damaged");
    EXPECT_FALSE(PlayerDataManager::Instance().IsExistSaveData());
}

// Each says what happened in the player's language, and a board that could not be read is not an empty one.
TEST_F(Online, ABusyFileIsToldAsBusy)
{
    const struct {
        const char* language;
        const char* busy;
        const char* unread;
    } lCases[] = {
        {"en", "Another program is using the services file.", "The list could not be read."},
        {"ko", "다른 프로그램이 서비스 파일을 쓰고 있습니다.", "순위표를 읽지 못했습니다."},
    };
    for (const auto& lCase : lCases) {
        SCOPED_TRACE(lCase.language);
        Visit lVisit("ann", m_strFile, 1, lCase.language);
        // Taken after the Visit has signed in, so it is the reading of the copy and of the board
        // that finds the file busy, not the sign-in.
        const HeldFile lHeld(m_strFile);
        lVisit.OpenCloudScreen();
        lVisit.Tap({"DataSyncMenu.OnDownload", "CommonPopup.SetResultOK"});
        lVisit.Play(Format("see \"{0}\" 600\nframes 30\nunclipped", lCase.busy));
        EXPECT_ANY_THROW(lVisit.Play("see ERROR 1"));
        lVisit.Tap(
            {"CommonPopup.SetResultOK", "DataSyncMenu.OnClose", "SettingPopup.OnClose", "TitleControl.GAME_RANKING"});
        lVisit.Play(Format("see \"{0}\" 600\nsee \"{1}\" 1\nunclipped", lCase.unread, lCase.busy));
    }
}

TEST_F(Online, TheScoresOfALifeWhileTheFileIsHeldReachTheBoardLater)
{
    Visit lVisit("ann", m_strFile);
    {
        const HeldFile lHeld(m_strFile);
        lVisit.LiveOneLife();
    }
    // Read from the file itself while the game still runs: the lock is gone by now, but the scores
    // have not been sent yet.
    EXPECT_TRUE(ServicesFile(m_strFile).ReadPage({GPGSIds::leaderboard_fame}, "ann").empty());
    lVisit.Play("dismiss StoryBox.DoNext\nuntil shot == BEFORE_SHOT\nuntil idle == true");
    lVisit.Tap({"CommonButtonControl.OpenRankingUI"});
    lVisit.Play("await WorldRanking.OnClose 600");
    EXPECT_EQ(TextOf("Own/Name"), "ann");
    EXPECT_EQ(TextOf("Own/Rank"), "1");
}

// The sign-in at the title is tried again: by the rankings at once, and else after a pause.
TEST_F(Online, ASignInThatFoundTheFileBusyKeepsTheScoresOfTheLivesPlayedMeanwhile)
{
    for (const bool lByTheRankings : {true, false}) {
        SCOPED_TRACE(lByTheRankings ? "by the rankings" : "after a pause");
        // Both rounds use the same file, so each has its own account; otherwise the second could
        // pass on the scores of the first.
        const std::string lAccount = lByTheRankings ? "ann" : "bo";
        auto lHeld = std::make_unique<HeldFile>(m_strFile);
        Visit lVisit(lAccount, m_strFile);
        lVisit.Tap({"TitleControl.GAME_RANKING"});
        lVisit.Play("see \"Another program is using the services file.\" 60");
        lVisit.Tap({"CommonPopup.SetResultOK"});
        lVisit.LiveOneLife();
        lHeld.reset();
        lVisit.Play("dismiss StoryBox.DoNext\nuntil shot == BEFORE_SHOT\nuntil idle == true");
        if (!lByTheRankings) {
            // Nothing is tapped here, so only the game's own retry can sign in. It has up to 100
            // times 50, or 5000, frames, and the loop stops as soon as it succeeds.
            for (int i = 0; i < 100 && !GPGSUtility::Instance().IsLogin(); ++i) {
                lVisit.Play("frames 50");
            }
            // The page may also hold ann from the first round, so the account's own entries are
            // counted and not the size of the page.
            const std::vector<BoardScore> lPage = ServicesFile(m_strFile).ReadPage({GPGSIds::leaderboard_fame}, "");
            EXPECT_EQ(std::ranges::count(lPage, lAccount, &BoardScore::userId), 1);
        }
        lVisit.Tap({"CommonButtonControl.OpenRankingUI"});
        lVisit.Play("await WorldRanking.OnClose 600");
        EXPECT_EQ(TextOf("Own/Name"), lAccount);
    }
}

// The rankings try at once a sign-in that found the file busy, so that they open as soon as the file is free.
TEST_F(Online, TheRankingsTryAWaitingSignInAtOnce)
{
    Holder lHeld(m_strFile);
    Visit lVisit("ann", m_strFile);
    ASSERT_TRUE(GPGSUtility::Instance().IsLoginWaiting());
    lHeld.LetGo();
    // Freeing the file does not sign anybody in by itself, which leaves it to the tap below. The
    // short limit of 30 there would not cover a pause before the retry.
    ASSERT_FALSE(GPGSUtility::Instance().IsLogin());
    lVisit.Tap({"TitleControl.GAME_RANKING"});
    lVisit.Play("await WorldRanking.OnClose 30");
}

// Tapped while the first sign-in still waits for the file, the rankings wait for its answer, and do not send the
// player to sign in.
TEST_F(Online, TheRankingsTappedDuringTheFirstSignInWaitForIt)
{
    // The wait is shared by the whole process, so the destructor puts the usual one back however
    // the test ends. Ten minutes is long enough that the sign-in keeps waiting instead of being
    // answered as busy.
    struct LongWait {
        LongWait() { ServicesFile::SetLockWait(600000); }
        ~LongWait() { ServicesFile::SetLockWait(ServicesFile::kLockWaitMs); }
    } lLongWait;
    Holder lHeld(m_strFile);
    // Not steady, so that frames go on running while the sign-in is still unanswered.
    Visit lVisit("ann", m_strFile, 1, "en", "", false);
    // Destroyed before the Visit, being declared after it, so the file is free when the game ends
    // even if an assertion or a script stops the test early. Otherwise the game could wait there
    // for the long lock.
    const struct LetGoFirst {
        Holder& held;
        ~LetGoFirst() { held.LetGo(); }
    } lLetGoFirst{lHeld};
    ASSERT_FALSE(GPGSUtility::Instance().IsLogin());
    lVisit.Tap({"TitleControl.GAME_RANKING"});
    lVisit.Play("frames 30");
    EXPECT_ANY_THROW(lVisit.Play("see \"Sign in on the title screen first.\" 1"));
    lHeld.LetGo();
    GameServices::SetSteady(true);
    lVisit.Play("await WorldRanking.OnClose 600");
}

// The scores of lives played while another program held the file, and the window then closed, go at the next start.
TEST_F(Online, TheScoresThatWaitAtTheEndGoAtTheNextStart)
{
    // Outlives both starts, because the second must find in it the scores that the first could not
    // send.
    const TemporaryFolder lData;
    {
        // Declared before the Visit and so released after it: the file stays locked until the game
        // has ended, and no score can slip out on closing.
        Holder lHeld(m_strFile);
        Visit lVisit("ann", m_strFile, 1, "en", lData.GetPath());
        lVisit.LiveOneLife();
        lVisit.Play("close\nexpect quit == true");
    }
    const auto lScores = [&] {
        const ServicesFile lMade(m_strFile);
        return std::get<std::int64_t>(Database(m_strFile).Run("SELECT count(*) FROM scores").at(0).at(0));
    };
    EXPECT_EQ(lScores(), 0);
    // Nothing is played in this start, so the seven rows counted below can only come from the life
    // lived in the first.
    Visit("ann", m_strFile, 1, "en", lData.GetPath()).Play("frames 2");
    EXPECT_EQ(lScores(), 7);
}

TEST_F(Online, WithoutServicesTheGamePlaysOnAndSignsInLater)
{
    Files::Write(m_strFile, std::string(4096, 'x'));
    Visit lVisit("ann", m_strFile);
    lVisit.Tap({"TitleControl.GAME_RANKING"});
    lVisit.Play("see \"Signing in failed.\" 60\nsee \"The services file is damaged\" 1\nunclipped");
    lVisit.Tap({"CommonPopup.SetResultOK"});
    lVisit.OpenCloudScreen();
    lVisit.Sync("DataSyncMenu.OnDownload", "Signing in failed.");
    lVisit.Tap({"DataSyncMenu.OnClose", "SettingPopup.OnClose"});

    // With the damaged file out of the way, the next sign-in makes a new one and succeeds without
    // a restart.
    Files::Remove(m_strFile);
    lVisit.Tap({"CommonButtonControl.OnGoogleLogin"});
    lVisit.Play("frames 5");
    EXPECT_EQ(GPGSUtility::Instance().GetUserName(), "ann");
    // Damaged again, this time under a player who is signed in: the life below must still reach
    // its end though its scores have nowhere to go.
    Files::Write(m_strFile, std::string(4096, 'x'));
    lVisit.LiveOneLife();
}

} // namespace

} // namespace tumble
