#include "platform/base/Device.h"
#include "platform/base/Strings.h"
#include "platform/online/GameServices.h"
#include "platform/online/ServicesFile.h"
#include "platform/storage/Files.h"
#include "support/WorldTest.h"

namespace tumble {

namespace {

class LocalServices : public WorldTest {
protected:
    static GameServices& Client() { return GameServices::Get(); }

    // Starts the program as that account.
    bool SignIn(const std::string& aAccount)
    {
        Restart();
        Device::Get().account = aAccount;
        Client().Activate(
            {true, {{.id = "high"}, {.id = "low", .lowestIsBest = true}, {.id = "time", .isDuration = true}}});
        Client().SignIn([](bool) {});
        EXPECT_FALSE(Client().IsSignedIn());
        RunFrames();
        return Client().IsSignedIn();
    }

    bool Report(const std::string& aBoard, int aScore)
    {
        bool lAccepted = false;
        Client().ReportScore(aBoard, aScore, [&](bool aSuccess) { lAccepted = aSuccess; });
        RunFrames();
        return lAccepted;
    }

    std::vector<std::string> ReadBoard(const std::string& aBoard)
    {
        std::vector<std::string> lLines;
        Client().LoadScores(aBoard, [&](const std::vector<BoardScore>& aPage) {
            for (const BoardScore& lScore : aPage) {
                lLines.push_back(Format("{0} {1} {2}", lScore.rank, lScore.userId, lScore.formattedValue));
            }
        });
        RunFrames();
        return lLines;
    }

    std::pair<ServiceStatus, std::string> ReadSave()
    {
        std::pair<ServiceStatus, std::string> lResult;
        Client().ReadSavedGame({"Save", ""}, [&](ServiceStatus aStatus, const std::string& aBytes) {
            lResult = {aStatus, aBytes};
        });
        RunFrames();
        return lResult;
    }
};

using Lines = std::vector<std::string>;

TEST_F(LocalServices, BoardsKeepEachAccountsBest)
{
    const std::string lHostile = "x'); DROP TABLE scores; --";
    for (const auto& [lAccount, lScore] :
         {std::pair<std::string, int>("ann", 3725), {lHostile, 40}, {"ann", -5}, {"bo", 40}}) {
        ASSERT_TRUE(SignIn(lAccount));
        for (const char* lBoard : {"high", "low", "time"}) {
            EXPECT_TRUE(Report(lBoard, lScore));
        }
    }
    EXPECT_EQ(ReadBoard("high"), (Lines{"1 ann 3,725", "2 bo 40", "2 " + lHostile + " 40"}));
    EXPECT_EQ(ReadBoard("low").at(0), "1 ann -5");
    EXPECT_EQ(ReadBoard("time").at(0), "1 ann 1:02:05");
    EXPECT_FALSE(Report("no such board", 1));
}

TEST_F(LocalServices, APageIsCentredOnThePlayer)
{
    ServicesFile lFile(Device::Get().servicesFile);
    for (int i = 1; i <= 40; ++i) {
        lFile.KeepBestScore({.id = "low", .lowestIsBest = true}, Format("p{0}", i), i);
    }
    for (const auto& [lAccount, lFirst] :
         {std::pair("p20", "8 p8 8"), {"p2", "1 p1 1"}, {"p39", "16 p16 16"}, {"new", "1 p1 1"}}) {
        ASSERT_TRUE(SignIn(lAccount));
        const Lines lPage = ReadBoard("low");
        EXPECT_EQ(std::ssize(lPage), ServicesFile::kPageSize);
        EXPECT_EQ(lPage.at(0), lFirst);
    }
}

TEST_F(LocalServices, SavedGamesBelongToTheirAccount)
{
    EXPECT_EQ(ReadSave().first, ServiceStatus::AuthenticationError);
    ASSERT_TRUE(SignIn("ann"));
    Client().WriteSavedGame({"Save", "today"}, "ann's bytes", [](ServiceStatus) {});
    RunFrames();
    ASSERT_TRUE(SignIn("bo"));
    EXPECT_EQ(ReadSave(), std::pair(ServiceStatus::Success, std::string()));
    ASSERT_TRUE(SignIn("ann"));
    EXPECT_EQ(ReadSave().second, "ann's bytes");
}

TEST_F(LocalServices, ALockedCorruptOrUnreachableFileFailsTheCallOnly)
{
    ASSERT_TRUE(SignIn("ann"));
    {
        Database lOther(Device::Get().servicesFile);
        lOther.Run("BEGIN EXCLUSIVE");
        EXPECT_FALSE(Report("high", 1));
        EXPECT_EQ(ReadSave().first, ServiceStatus::InternalError);
    }
    EXPECT_TRUE(Report("high", 1));

    const std::string lGarbage(4096, 'x');
    Files::Write(Device::Get().servicesFile, lGarbage);
    EXPECT_TRUE(ReadBoard("high").empty());
    EXPECT_FALSE(SignIn("ann"));
    EXPECT_EQ(Files::Read(Device::Get().servicesFile), lGarbage);

    Device::Get().servicesFile = Files::InDataDir("no/such/folder");
    EXPECT_FALSE(SignIn("ann"));
}

TEST_F(LocalServices, AReadOnlyFileShowsItsBoardsButKeepsNothing)
{
    ASSERT_TRUE(SignIn("ann"));
    ASSERT_TRUE(Report("high", 1));
    // SQLite will not write a file whose header names a newer format. Permissions would not stop a superuser.
    constexpr std::size_t kWriteVersionOffset = 18;
    std::string lBytes = Files::Read(Device::Get().servicesFile).value();
    lBytes.at(kWriteVersionOffset) = 3;
    Files::Write(Device::Get().servicesFile, lBytes);

    EXPECT_FALSE(Report("high", 2));
    EXPECT_EQ(ReadBoard("high"), Lines{"1 ann 1"});
    EXPECT_FALSE(SignIn("ann"));
    EXPECT_EQ(Files::Read(Device::Get().servicesFile), lBytes);
}

} // namespace

} // namespace tumble
