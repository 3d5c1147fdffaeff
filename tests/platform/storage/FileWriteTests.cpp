#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace tumble {
namespace {

std::vector<std::string> Names(const std::string& aFolder)
{
    std::vector<std::string> lNames;
    if (DIR* lFolder = opendir(aFolder.c_str())) {
        while (const dirent* lEntry = readdir(lFolder)) {
            if (lEntry->d_name[0] != '.') {
                lNames.emplace_back(lEntry->d_name);
            }
        }
        closedir(lFolder);
    }
    return lNames;
}

// Two processes save one file over and over, as two copies of the game on one folder would. Each time the file is
// looked at it is one of the two texts whole, and no write fails for the other's sake.
TEST(FileWrite, TwoWritersAtOnceLeaveOneWholeTextAndNoDraft)
{
    constexpr int kWrites = 400;
    const TemporaryFolder lFolder;
    const std::string lPath = lFolder.GetPath() + "/SaveData00.dat";
    const std::string lTexts[] = {std::string(3000, 'a'), std::string(100, 'b')};
    std::vector<pid_t> lWriters;
    for (const std::string& lText : lTexts) {
        const pid_t lWriter = fork();
        ASSERT_GE(lWriter, 0);
        if (lWriter == 0) {
            try {
                for (int i = 0; i < kWrites; ++i) {
                    Files::Write(lPath, lText);
                }
            } catch (const std::exception&) {
                _exit(1);
            }
            _exit(0);
        }
        lWriters.push_back(lWriter);
    }
    int lRunning = 2;
    int lFailedWriters = 0;
    int lBroken = 0;
    while (lRunning > 0) {
        const std::optional<std::string> lText = Files::Read(lPath);
        lBroken += lText && *lText != lTexts[0] && *lText != lTexts[1];
        int lStatus = 0;
        while (waitpid(-1, &lStatus, WNOHANG) > 0) {
            --lRunning;
            lFailedWriters += !WIFEXITED(lStatus) || WEXITSTATUS(lStatus) != 0;
        }
    }
    EXPECT_EQ(lBroken, 0);
    EXPECT_EQ(lFailedWriters, 0);
    const std::string lLast = Files::Read(lPath).value_or("");
    EXPECT_TRUE(lLast == lTexts[0] || lLast == lTexts[1]);
    EXPECT_EQ(Names(lFolder.GetPath()), std::vector<std::string>{"SaveData00.dat"});
}

// A copy of the game that is killed keeps nobody out after it, although its lock file stays.
TEST(FolderLock, OneHolderAtATimeAndNoneAfterItsEnd)
{
    using eHOLD = FolderLock::eHOLD;
    const TemporaryFolder lFolder;
    {
        const FolderLock lFirst(lFolder.GetPath());
        EXPECT_EQ(lFirst.GetHold(), eHOLD::OURS);
        EXPECT_EQ(FolderLock(lFolder.GetPath()).GetHold(), eHOLD::ELSEWHERE) << "a second hold of one process";
    }
    EXPECT_EQ(FolderLock(lFolder.GetPath()).GetHold(), eHOLD::OURS) << "once the first has gone";

    int lReady[2];
    ASSERT_EQ(pipe(lReady), 0);
    const pid_t lOther = fork();
    ASSERT_GE(lOther, 0);
    if (lOther == 0) {
        const FolderLock lHeld(lFolder.GetPath());
        const char lHold = lHeld.GetHold() == eHOLD::OURS ? 'y' : 'n';
        (void)!write(lReady[1], &lHold, 1);
        pause();
        _exit(0);
    }
    char lHold = 0;
    ASSERT_EQ(read(lReady[0], &lHold, 1), 1);
    close(lReady[0]);
    close(lReady[1]);
    EXPECT_EQ(lHold, 'y');
    EXPECT_EQ(FolderLock(lFolder.GetPath()).GetHold(), eHOLD::ELSEWHERE) << "another process holds it";
    kill(lOther, SIGKILL);
    waitpid(lOther, nullptr, 0);
    EXPECT_TRUE(Files::Exists(lFolder.GetPath() + "/" + std::string(FolderLock::kFileName)));
    EXPECT_EQ(FolderLock(lFolder.GetPath()).GetHold(), eHOLD::OURS) << "after that process was killed";
}

} // namespace
} // namespace tumble
