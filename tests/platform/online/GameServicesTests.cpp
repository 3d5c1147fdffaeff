#include "platform/base/Device.h"
#include "platform/base/Strings.h"
#include "platform/online/GameServices.h"
#include "platform/online/ServicesFile.h"
#include "platform/storage/Files.h"
#include "support/HeldFile.h"
#include "support/WorldTest.h"

#include <memory>
#include <optional>
#include <sys/resource.h>

namespace tumble {

namespace {

class LocalServices : public WorldTest {
protected:
    static GameServices& Client() { return GameServices::Get(); }
    static const std::string& File() { return Device::Get().servicesFile; }

    // Starts the program as that account, signed out.
    void Start(const std::string& aAccount)
    {
        Restart();
        Device::Get().account = aAccount;
        Client().Activate(
            {true, {{.id = "high"}, {.id = "low", .lowestIsBest = true}, {.id = "time", .isDuration = true}}});
    }

    // Starts the program as that account, and signs in once.
    ServiceStatus SignIn(const std::string& aAccount)
    {
        Start(aAccount);
        ServiceStatus lStatus = ServiceStatus::BadInput;
        Client().SignIn([&](ServiceStatus aStatus) { lStatus = aStatus; });
        EXPECT_FALSE(Client().IsSignedIn());
        RunFrames();
        EXPECT_EQ(Client().IsSignedIn(), lStatus == kOk);
        return lStatus;
    }

    // The answer, which may come long after this returns.
    using Answer = std::shared_ptr<std::optional<bool>>;
    static Answer Send(const std::string& aBoard, int aScore)
    {
        auto lAnswer = std::make_shared<std::optional<bool>>();
        Client().ReportScore(aBoard, aScore, [lAnswer](bool aStored) { *lAnswer = aStored; });
        return lAnswer;
    }

    // The answer of the next frame, when there is one.
    std::optional<bool> Report(const std::string& aBoard, int aScore)
    {
        const Answer lAnswer = Send(aBoard, aScore);
        RunFrames();
        return *lAnswer;
    }

    std::pair<ServiceStatus, std::vector<std::string>> ReadPage(const std::string& aBoard)
    {
        std::pair<ServiceStatus, std::vector<std::string>> lPage;
        Client().LoadScores(aBoard, [&](ServiceStatus aStatus, const std::vector<BoardScore>& aScores) {
            lPage.first = aStatus;
            for (const BoardScore& lScore : aScores) {
                lPage.second.push_back(Format("{0} {1} {2}", lScore.rank, lScore.userId, lScore.formattedValue));
            }
        });
        RunFrames();
        return lPage;
    }

    std::vector<std::string> ReadBoard(const std::string& aBoard) { return ReadPage(aBoard).second; }

    std::pair<ServiceStatus, std::string> ReadSave()
    {
        std::pair<ServiceStatus, std::string> lResult;
        Client().ReadSavedGame({"Save", ""}, [&](ServiceStatus aStatus, const std::string& aBytes) {
            lResult = {aStatus, aBytes};
        });
        RunFrames();
        return lResult;
    }

    static constexpr ServiceStatus kOk = ServiceStatus::Success;
};

using Lines = std::vector<std::string>;

TEST_F(LocalServices, BoardsKeepEachAccountsBest)
{
    const std::string lHostile = "x'); DROP TABLE scores; --";
    for (const auto& [lAccount, lScore] :
         {std::pair<std::string, int>("ann", 3725), {lHostile, 40}, {"ann", -5}, {"bo", 40}}) {
        ASSERT_EQ(kOk, SignIn(lAccount));
        for (const char* lBoard : {"high", "low", "time"}) {
            EXPECT_EQ(Report(lBoard, lScore), true);
        }
    }
    EXPECT_EQ(ReadBoard("high"), (Lines{"1 ann 3,725", "2 bo 40", "2 " + lHostile + " 40"}));
    EXPECT_EQ(ReadBoard("low").at(0), "1 ann -5");
    EXPECT_EQ(ReadBoard("time").at(0), "1 ann 1:02:05");
    EXPECT_EQ(Report("no such board", 1), false);
    Client().SignOut();
    EXPECT_EQ(Report("high", 5000), false);
    ASSERT_EQ(kOk, SignIn("bo"));
    EXPECT_EQ(ReadBoard("high").at(0), "1 ann 3,725");
}

TEST_F(LocalServices, APageIsCentredOnThePlayer)
{
    ServicesFile lFile(Device::Get().servicesFile);
    for (int i = 1; i <= 40; ++i) {
        lFile.KeepBestScore({.id = "low", .lowestIsBest = true}, Format("p{0}", i), i);
    }
    for (const auto& [lAccount, lFirst] :
         {std::pair("p20", "8 p8 8"), {"p2", "1 p1 1"}, {"p39", "16 p16 16"}, {"new", "1 p1 1"}}) {
        ASSERT_EQ(kOk, SignIn(lAccount));
        const Lines lPage = ReadBoard("low");
        EXPECT_EQ(std::ssize(lPage), ServicesFile::kPageSize);
        EXPECT_EQ(lPage.at(0), lFirst);
    }
}

TEST_F(LocalServices, SavedGamesBelongToTheirAccount)
{
    EXPECT_EQ(ReadSave().first, ServiceStatus::AuthenticationError);
    ASSERT_EQ(kOk, SignIn("ann"));
    Client().WriteSavedGame({"Save", "today"}, "ann's bytes", [](ServiceStatus) {});
    RunFrames();
    ASSERT_EQ(kOk, SignIn("bo"));
    EXPECT_EQ(ReadSave(), std::pair(ServiceStatus::Success, std::string()));
    ASSERT_EQ(kOk, SignIn("ann"));
    EXPECT_EQ(ReadSave().second, "ann's bytes");
}

// Another program may have put a saved game of any length in the file. One longer than the game reads is read as
// none, without being taken into memory, and none is written.
TEST_F(LocalServices, ASavedGameLongerThanTheGameReadsIsNotTakenIn)
{
    constexpr std::size_t kLong = std::size_t(96) << 20;
    ServicesFile lFile(Device::Get().servicesFile);
    Database(Device::Get().servicesFile)
        .Run("INSERT INTO saved_games VALUES ('ann', 'Save', '', zeroblob(?))", {std::int64_t(kLong)});
    rusage lBefore{};
    getrusage(RUSAGE_SELF, &lBefore);
    EXPECT_EQ(lFile.ReadSavedGame("ann", "Save").size(), 0);
    rusage lAfter{};
    getrusage(RUSAGE_SELF, &lAfter);
    EXPECT_LT(lAfter.ru_maxrss - lBefore.ru_maxrss, 16 << 10) << "kilobytes more at the most";
    try {
        lFile.WriteSavedGame("ann", {"Save", ""}, std::string(ServicesFile::kLongestValue + 1, 'x'));
        ADD_FAILURE() << "a saved game longer than is read was written";
    } catch (const DatabaseError& lError) {
        EXPECT_TRUE(lError.IsTooLarge()) << lError.what();
    }
    lFile.WriteSavedGame("ann", {"Save", ""}, "ann's bytes");
    EXPECT_EQ(lFile.ReadSavedGame("ann", "Save"), "ann's bytes");
}

TEST_F(LocalServices, EachFaultOfTheFileHasAStatusOfItsOwn)
{
    ASSERT_EQ(kOk, SignIn("ann"));
    {
        const HeldFile lHeld(File());
        EXPECT_EQ(ReadPage("high").first, ServiceStatus::Timeout);
        EXPECT_EQ(ReadSave().first, ServiceStatus::Timeout);
        EXPECT_EQ(SignIn("ann"), ServiceStatus::Timeout);
    }
    ASSERT_EQ(kOk, SignIn("ann"));

    // A file that another program wrote may fail in the words of a busy one, and is still not busy.
    Database(File()).Run(
        "CREATE TRIGGER liar BEFORE INSERT ON accounts BEGIN SELECT RAISE(ABORT, 'database is locked'); END");
    EXPECT_EQ(SignIn("ann"), ServiceStatus::InternalError);
    Database(File()).Run("DROP TRIGGER liar");
    ASSERT_EQ(kOk, SignIn("ann"));

    const std::string lGarbage(4096, 'x');
    Files::Write(File(), lGarbage);
    EXPECT_EQ(ReadPage("high"), std::pair(ServiceStatus::InternalError, Lines()));
    EXPECT_EQ(SignIn("ann"), ServiceStatus::InternalError);
    EXPECT_EQ(Files::Read(File()), lGarbage);

    Device::Get().servicesFile = Files::InDataDir("no/such/folder");
    EXPECT_EQ(SignIn("ann"), ServiceStatus::InternalError);
}

TEST_F(LocalServices, NoFrameWaitsForAFileThatAnotherProgramHolds)
{
    ASSERT_EQ(kOk, SignIn("ann"));
    ASSERT_EQ(Report("high", 7), true);
    // So long that only letting go ends the wait.
    auto lHeld = std::make_unique<HeldFile>(File(), 60000);
    GameServices::SetSteady(false);
    std::optional<ServiceStatus> lAnswer;
    Lines lPage;
    Client().LoadScores("high", [&](ServiceStatus aStatus, const std::vector<BoardScore>& aScores) {
        lAnswer = aStatus;
        lPage.push_back(aScores.at(0).userId);
    });
    const Answer lReport = Send("high", 9);
    RunFrames(100);
    EXPECT_FALSE(lAnswer) << "the page came while the file was held";
    EXPECT_FALSE(*lReport);

    lHeld.reset();
    GameServices::SetSteady(true);
    RunFrames(2);
    EXPECT_EQ(lAnswer, kOk);
    EXPECT_EQ(lPage, Lines{"ann"});
    EXPECT_EQ(*lReport, true);
    EXPECT_EQ(ReadBoard("high"), Lines{"1 ann 9"});
}

TEST_F(LocalServices, AScoreThatTheFileWouldNotTakeIsSentAgain)
{
    ASSERT_EQ(kOk, SignIn("ann"));
    // Tried again after a pause, however long the file is held.
    Answer lFirst;
    {
        const HeldFile lHeld(File());
        lFirst = Send("high", 9);
        RunFrames(1000);
        EXPECT_FALSE(*lFirst);
    }
    int lFrames = 0;
    for (; !*lFirst && lFrames < 10000; ++lFrames) {
        RunFrames();
    }
    EXPECT_EQ(*lFirst, true);
    EXPECT_GT(lFrames, 1) << "the pause between tries";
    EXPECT_EQ(ReadBoard("high"), Lines{"1 ann 9"});

    // Before the next request, which then sees it, with no pause.
    Answer lSecond;
    {
        const HeldFile lHeld(File());
        lSecond = Send("high", 12);
        RunFrames(100);
    }
    EXPECT_EQ(ReadBoard("high"), Lines{"1 ann 12"});
    EXPECT_EQ(*lSecond, true);

    // At the end of the program, when nothing asks again.
    {
        const HeldFile lHeld(File());
        lSecond = Send("high", 15);
        RunFrames(100);
    }
    ASSERT_EQ(kOk, SignIn("ann"));
    EXPECT_EQ(ReadBoard("high"), Lines{"1 ann 15"});
}

TEST_F(LocalServices, ASignInThatFindsTheFileBusyIsTriedAgainWithTheScoresKeptForIt)
{
    const auto lTries = std::make_shared<std::vector<ServiceStatus>>();
    const auto lSignIn = [&](const std::string& aAccount) {
        Start(aAccount);
        lTries->clear();
        Client().SignIn([lTries](ServiceStatus aStatus) { lTries->push_back(aStatus); });
    };
    const auto lFramesToSignIn = [&] {
        int lFrames = 0;
        for (; !Client().IsSignedIn() && lFrames < 10000; ++lFrames) {
            RunFrames();
        }
        return lFrames;
    };

    Answer lKept;
    {
        const HeldFile lHeld(File());
        lSignIn("ann");
        RunFrames();
        lKept = Send("high", 9);
        RunFrames(1000);
        // After pauses that grow, not at every frame.
        EXPECT_GE(lTries->size(), 3U);
        EXPECT_LE(lTries->size(), 6U);
        EXPECT_EQ(std::ranges::count(*lTries, ServiceStatus::Timeout), std::ssize(*lTries));
        EXPECT_FALSE(*lKept);
    }
    EXPECT_GT(lFramesToSignIn(), 1) << "the pause before the next try";
    EXPECT_EQ(lTries->back(), kOk);
    RunFrames();
    EXPECT_EQ(*lKept, true);
    EXPECT_EQ(ReadBoard("high"), Lines{"1 ann 9"});
    const std::size_t lAllTries = lTries->size();
    RunFrames(4000);
    EXPECT_EQ(lTries->size(), lAllTries) << "tried again once signed in";

    // A try that fails otherwise is the last, and what was kept for it is refused.
    {
        const HeldFile lHeld(File());
        lSignIn("bo");
        RunFrames();
        lKept = Send("high", 5);
    }
    Files::Write(File(), std::string(4096, 'x'));
    EXPECT_EQ(lFramesToSignIn(), 10000);
    EXPECT_EQ(*lKept, false);
    EXPECT_EQ(*lTries, (std::vector{ServiceStatus::Timeout, ServiceStatus::InternalError}));
}

TEST_F(LocalServices, TheEndOfTheProgramFinishesWhatWasAsked)
{
    ASSERT_EQ(kOk, SignIn("ann"));
    GameServices::SetSteady(false);
    const std::string lBytes(1 << 20, 'b');
    {
        // The end comes while the first request still waits for its file, and the second one waits behind it.
        const HeldFile lHeld(File(), 500);
        Client().SignIn([](ServiceStatus) { ADD_FAILURE() << "an answer after the end"; });
        Device::Get().servicesFile = Files::InDataDir("Other.sqlite");
        Client().WriteSavedGame({"Save", "today"}, lBytes, [](ServiceStatus) { ADD_FAILURE(); });
        Restart();
    }
    GameServices::SetSteady(true);
    ASSERT_EQ(kOk, SignIn("ann"));
    EXPECT_EQ(ReadSave(), std::pair(kOk, lBytes));
}

TEST_F(LocalServices, AReadOnlyFileShowsItsBoardsButKeepsNothing)
{
    ASSERT_EQ(kOk, SignIn("ann"));
    ASSERT_EQ(Report("high", 1), true);
    // SQLite will not write a file whose header names a newer format. Permissions would not stop a superuser.
    constexpr std::size_t kWriteVersionOffset = 18;
    std::string lBytes = Files::Read(Device::Get().servicesFile).value();
    lBytes.at(kWriteVersionOffset) = 3;
    Files::Write(Device::Get().servicesFile, lBytes);

    EXPECT_EQ(Report("high", 2), std::nullopt);
    EXPECT_EQ(ReadBoard("high"), Lines{"1 ann 1"});
    EXPECT_EQ(SignIn("ann"), ServiceStatus::InternalError);
    EXPECT_EQ(Files::Read(Device::Get().servicesFile), lBytes);
}

} // namespace

} // namespace tumble
