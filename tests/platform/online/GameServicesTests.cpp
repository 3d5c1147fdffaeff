#include "platform/base/Device.h"
#include "platform/base/Strings.h"
#include "platform/online/GameServices.h"
#include "platform/online/ServicesFile.h"
#include "platform/storage/Files.h"
#include "support/Growth.h"
#include "support/HeldFile.h"
#include "support/LockingProcess.h"
#include "support/WorldTest.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // Of equal scores reached at the same time, the one that came to the board first is first.
    EXPECT_EQ(ReadBoard("high"), (Lines{"1 ann 3,725", "2 " + lHostile + " 40", "2 bo 40"}));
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

// Pages of a board with many equal values and dates, in any order of arrival, are those of the whole board sorted.
TEST_F(LocalServices, APageOfEqualScoresIsThatOfTheWholeBoard)
{
    struct Row {
        std::string account;
        std::int64_t value;
        std::string date;
        std::int64_t order;
    };
    std::vector<Row> lRows;
    for (int i = 0; i < 90; ++i) {
        lRows.push_back({Format("p{0}", i), i % 7 * 3 % 5, Format("2026-05-0{0} 12:00:00", i % 3 + 1), 0});
    }
    std::ranges::shuffle(lRows, std::mt19937(7));
    ServicesFile lFile(File());
    for (const BoardRules& lBoard : {BoardRules{.id = "high"}, BoardRules{.id = "low", .lowestIsBest = true}}) {
        SCOPED_TRACE(lBoard.id);
        for (std::size_t i = 0; i < lRows.size(); ++i) {
            lFile.KeepBestScore(lBoard, lRows[i].account, lRows[i].value, *DateTime::Parse(lRows[i].date));
            lRows[i].order = std::int64_t(i);
        }
        const std::int64_t lSign = lBoard.lowestIsBest ? -1 : 1;
        std::ranges::sort(lRows, {},
                          [&](const Row& aRow) { return std::tuple(-lSign * aRow.value, aRow.date, aRow.order); });
        Lines lBoardLines;
        for (std::size_t i = 0; i < lRows.size(); ++i) {
            const auto lFirst = std::ranges::find(lRows, lRows[i].value, &Row::value);
            lBoardLines.push_back(Format("{0} {1} {2}", lFirst - lRows.begin() + 1, lRows[i].account, lRows[i].value));
        }
        for (std::size_t i = 0; i <= lRows.size(); ++i) {
            const std::string lAccount = i < lRows.size() ? lRows[i].account : "new";
            const std::ptrdiff_t lCentre = i < lRows.size() ? std::ptrdiff_t(i) : 0;
            const std::ptrdiff_t lStart = std::clamp<std::ptrdiff_t>(lCentre - ServicesFile::kPageSize / 2, 0,
                                                                     std::ssize(lRows) - ServicesFile::kPageSize);
            Lines lPage;
            for (const BoardScore& lScore : lFile.ReadPage(lBoard, lAccount)) {
                lPage.push_back(Format("{0} {1} {2}", lScore.rank, lScore.userId, lScore.formattedValue));
            }
            EXPECT_EQ(lPage,
                      Lines(lBoardLines.begin() + lStart, lBoardLines.begin() + lStart + ServicesFile::kPageSize))
                << lAccount;
        }
    }
}

// Players aBegin to aEnd, each with a score of their number, all at one time.
void FillBoard(const std::string& aFile, const std::string& aBoard, std::int64_t aBegin, std::int64_t aEnd)
{
    ServicesFile lMade(aFile);
    Database(aFile).Run("WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                        " INSERT INTO scores SELECT ?, 'p' || i, i, '2026-05-01 12:00:00' FROM n",
                        {aBegin, aEnd, aBoard});
}

// How many kilobytes more than it held at the start a process of its own needed for aWork at the most; -1 when aWork
// did not hold.
long PeakKilobytesOf(const std::function<bool()>& aWork)
{
    int lPipe[2];
    if (pipe(lPipe) != 0) {
        throw std::runtime_error("no pipe");
    }
    const pid_t lChild = fork();
    if (lChild == 0) {
        rusage lBefore{};
        getrusage(RUSAGE_SELF, &lBefore);
        bool lHeld = false;
        try {
            lHeld = aWork();
        } catch (...) {
        }
        rusage lAfter{};
        getrusage(RUSAGE_SELF, &lAfter);
        const long lGrowth = lHeld ? lAfter.ru_maxrss - lBefore.ru_maxrss : -1;
        (void)!write(lPipe[1], &lGrowth, sizeof lGrowth);
        _exit(0);
    }
    close(lPipe[1]);
    long lGrowth = -1;
    if (read(lPipe[0], &lGrowth, sizeof lGrowth) != sizeof lGrowth) {
        lGrowth = -1;
    }
    close(lPipe[0]);
    waitpid(lChild, nullptr, 0);
    return lGrowth;
}

// The time of a page grows with the rows above the player, which are counted in the index, and nothing else.
TEST_F(LocalServices, APageOfABoardOfManyPlayersIsReadAloneAndInLittleMemory)
{
    constexpr int kSmall = 20000;
    constexpr int kLarge = 400000;
    FillBoard(File(), "small", 1, kSmall);
    FillBoard(File(), "large", 1, kLarge);
    ServicesFile lFile(File());
    const double lGrowth = GrowthOf(
        [&](int aSize) {
            const std::string lBoard = aSize == kSmall ? "small" : "large";
            // Enough pages that the least of the tries is not a matter of the timer.
            for (int i = 0; i < 10; ++i) {
                for (const std::string& lAccount :
                     {std::string("new"), Format("p{0}", aSize), Format("p{0}", aSize - 30)}) {
                    ASSERT_EQ(lFile.ReadPage({lBoard}, lAccount).size(), ServicesFile::kPageSize);
                }
            }
        },
        kSmall, kLarge);
    EXPECT_LT(lGrowth, 3) << "for " << kLarge / kSmall << " times the players";

    for (const std::string lAccount : {"p1", "p200000", "new"}) {
        const long lKilobytes = PeakKilobytesOf(
            [&] { return ServicesFile(File()).ReadPage({"large"}, lAccount).size() == ServicesFile::kPageSize; });
        EXPECT_GE(lKilobytes, 0) << lAccount;
        EXPECT_LT(lKilobytes, 16 << 10) << lAccount << ": kilobytes more at the most";
    }
    const std::vector<BoardScore> lBottom = lFile.ReadPage({"large"}, "p1");
    EXPECT_EQ(lBottom.back().rank, kLarge);
    EXPECT_EQ(lBottom.back().userId, "p1");
}

// An account is a name of at most so many letters. One longer than that which another program put in the file shows
// on the board without its name, and is never taken into memory whole.
TEST_F(LocalServices, AnAccountNameHasItsLimit)
{
    const auto lRepeated = [](const std::string& aLetter, std::size_t aTimes) {
        std::string lText;
        for (std::size_t i = 0; i < aTimes; ++i) {
            lText += aLetter;
        }
        return lText;
    };
    constexpr std::size_t kMost = ServicesFile::kLongestName;
    for (const auto& [lLetter, lLetters] : {std::pair<std::string, std::size_t>("W", 200), {"뷁", 65}, {"a", 64}}) {
        ASSERT_EQ(kOk, SignIn(lRepeated(lLetter, lLetters)));
        const std::string lCut = lRepeated(lLetter, std::min(lLetters, kMost));
        EXPECT_EQ(Client().GetLocalUser().name, lCut);
        EXPECT_EQ(Report("high", 7), true);
        EXPECT_EQ(std::ranges::count(ReadBoard("high"), "1 " + lCut + " 7"), 1) << lLetter;
    }

    // Made in a process of its own, which leaves this one as small as it was.
    const long lMaking = PeakKilobytesOf([&] {
        const char* lInsert =
            "INSERT INTO scores VALUES ('high', ? || replace(zeroblob(?), x'00', 'x'), ?, '2026-05-01')";
        Database(File()).Run(lInsert, {"a", std::int64_t(100) << 20, 9});
        Database(File()).Run(lInsert, {"b", std::int64_t(kMost), 8});
        Database(File()).Run("INSERT INTO accounts SELECT account, 1 FROM scores WHERE value > 7");
        return true;
    });
    ASSERT_GE(lMaking, 0);
    const long lKilobytes =
        PeakKilobytesOf([&] { return ServicesFile(File()).ReadPage({"high"}, "nobody").size() == 5; });
    EXPECT_GE(lKilobytes, 0);
    EXPECT_LT(lKilobytes, 16 << 10) << "kilobytes more at the most";
    ASSERT_EQ(kOk, SignIn("ann"));
    EXPECT_EQ(ReadBoard("high"), (Lines{"1  9", "2  8", "3 " + lRepeated("W", kMost) + " 7",
                                        "3 " + lRepeated("뷁", kMost) + " 7", "3 " + lRepeated("a", kMost) + " 7"}));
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

// Scores that wait for a file that another program holds are kept in the data folder at the end of the program,
// whenever it comes: before their first try, while it is on its way, between tries. The next start sends them, with
// the sign-in that they waited for; a start while the file is still held keeps them again.
TEST_F(LocalServices, TheScoresThatWaitAreKeptForTheNextStart)
{
    const std::string lKept = Files::InDataDir("WaitingScores.json");
    const struct {
        const char* moment;
        bool steady;
        int frames;
    } lCases[] = {{"before a try", true, 0}, {"on its way", false, 1}, {"after a try", true, 1}, {"later", true, 300}};
    for (const auto& lCase : lCases) {
        SCOPED_TRACE(lCase.moment);
        Files::Remove(File());
        ASSERT_EQ(kOk, SignIn("ann"));
        {
            const LockingProcess lHeld(File());
            const Answer lAnswer = Send("high", lCase.frames + 7);
            GameServices::SetSteady(lCase.steady);
            RunFrames(lCase.frames);
            Start("ann");
            GameServices::SetSteady(true);
            EXPECT_FALSE(*lAnswer);
            RunFrames(100);
            Start("ann");
            EXPECT_TRUE(Files::Exists(lKept));
        }
        // Sent by a start that signs in to nothing.
        Start("cy");
        RunFrames();
        EXPECT_EQ(ServicesFile(File()).ReadPage({"high"}, "").at(0).userId, "ann");
        EXPECT_EQ(ServicesFile(File()).ReadPage({"high"}, "").at(0).formattedValue, ToText(lCase.frames + 7));
        EXPECT_FALSE(Files::Exists(lKept));
    }

    Files::Remove(File());
    {
        const LockingProcess lHeld(File());
        Start("bo");
        Client().SignIn([](ServiceStatus) {});
        RunFrames();
        Send("high", 5);
        Start("cy");
    }
    RunFrames();
    ServicesFile lFile(File());
    EXPECT_EQ(lFile.FindUsers({"bo"}).size(), 1U);
    EXPECT_EQ(lFile.ReadPage({"high"}, "").at(0).userId, "bo");
    EXPECT_FALSE(Files::Exists(lKept));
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
