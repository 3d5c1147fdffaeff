#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/WithoutOverride.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <tuple>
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
    std::ranges::sort(lNames);
    return lNames;
}

bool IsLink(const std::string& aPath)
{
    struct stat lStatus {};
    return lstat(aPath.c_str(), &lStatus) == 0 && S_ISLNK(lStatus.st_mode);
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

// A slot kept in a synced folder, or on another disk, by a link from the data folder. Each write replaces the file at
// the end of the links, beside it, and the links stay; a link that leads to no file yet makes it.
TEST(FileWrite, ThroughALinkTheFileItLeadsToIsReplacedAndTheLinkStays)
{
    const TemporaryFolder lData;
    const TemporaryFolder lElsewhere;
    const std::string lSlot = lData.GetPath() + "/SaveData00.dat";
    const std::string lTarget = lElsewhere.GetPath() + "/my game.dat";
    const std::tuple<const char*, std::function<void()>> lLinks[] = {
        {"a link from the root", [&] { symlink(lTarget.c_str(), lSlot.c_str()); }},
        {"a link beside the folder",
         [&] {
             symlink(
                 ("../" + lElsewhere.GetPath().substr(lElsewhere.GetPath().rfind('/') + 1) + "/my game.dat").c_str(),
                 lSlot.c_str());
         }},
        {"a link to a link",
         [&] {
             symlink(lTarget.c_str(), (lData.GetPath() + "/between").c_str());
             symlink("between", lSlot.c_str());
         }},
    };
    for (const auto& [lWhat, lLink] : lLinks) {
        SCOPED_TRACE(lWhat);
        lLink();
        Files::Write(lSlot, "first");
        Files::Write(lSlot, "newest");
        EXPECT_TRUE(IsLink(lSlot));
        EXPECT_EQ(Files::Read(lTarget), "newest");
        EXPECT_EQ(Names(lElsewhere.GetPath()), std::vector<std::string>{"my game.dat"}) << "no draft is left";
        Files::Remove(lSlot);
        Files::Remove(lTarget);
        std::remove((lData.GetPath() + "/between").c_str());
    }
    // Links that go round for ever are refused, as the system refuses them.
    symlink("SaveData00.dat", lSlot.c_str());
    EXPECT_THROW(Files::Write(lSlot, "lost"), FileError);
    EXPECT_EQ(Names(lData.GetPath()), std::vector<std::string>{"SaveData00.dat"});
}

// The data folder is the player's: only what a write of that very file would name its draft is cleared.
TEST(FileWrite, OnlyTheDraftsOfTheFileItselfAreCleared)
{
    const TemporaryFolder lFolder;
    const std::string lSlot = lFolder.GetPath() + "/SaveData00.dat";
    const std::vector<std::string> lKept = {
        "SaveData00.dat",          "SaveData00.dat.12-x.tmp", "SaveData00.dat.tmp",  "SaveData00.dat.1-2.tmp.old",
        "SaveData01.dat.12-3.tmp", "XSaveData00.dat.1-2.tmp", "holiday.2024-07.tmp", "my thesis.1-2.tmp",
    };
    for (const std::string& lName : lKept) {
        Files::Write(lFolder.GetPath() + "/" + lName, "mine");
    }
    for (const char* lDraft : {"SaveData00.dat.4242-1.tmp", "SaveData00.dat.7-123456.tmp"}) {
        Files::Write(lFolder.GetPath() + "/" + lDraft, "half a save");
    }
    Files::RemoveDrafts(lSlot);
    std::vector<std::string> lSorted = lKept;
    std::ranges::sort(lSorted);
    EXPECT_EQ(Names(lFolder.GetPath()), lSorted);
}

// Answers what a hold on the folder, taken in another process that cannot write the lock file, finds; the process
// keeps its hold until it is killed. Nothing, when taking it has not come back within a minute: it waits for good.
std::optional<FolderLock::eHOLD> HoldInAnotherProcess(const std::string& aFolder, pid_t& aProcess)
{
    constexpr int kHangMs = 60000;
    int lReady[2];
    if (pipe(lReady) != 0) {
        return FolderLock::eHOLD::NONE;
    }
    aProcess = fork();
    if (aProcess == 0) {
        const WithoutOverride lAsAnybody;
        const FolderLock lHeld(aFolder);
        const char lHold = char(lHeld.GetHold());
        (void)!write(lReady[1], &lHold, 1);
        pause();
        _exit(0);
    }
    pollfd lReport{.fd = lReady[0], .events = POLLIN, .revents = 0};
    char lHold = char(FolderLock::eHOLD::NONE);
    const bool lCame = poll(&lReport, 1, kHangMs) == 1 && read(lReady[0], &lHold, 1) == 1;
    close(lReady[0]);
    close(lReady[1]);
    return lCame ? std::optional(FolderLock::eHOLD(lHold)) : std::nullopt;
}

// A lock file that may only be read, or a folder in its place, holds for whoever comes first. Only what cannot be
// opened at all gives no hold, to anybody.
TEST(FolderLock, ALockFileThatCanOnlyBeReadHoldsAsWell)
{
    using eHOLD = FolderLock::eHOLD;
    const std::tuple<const char*, std::function<void(const std::string&)>> lLockFiles[] = {
        {"a file that may only be read",
         [](const std::string& aPath) {
             Files::Write(aPath, "");
             chmod(aPath.c_str(), 0444);
         }},
        {"a folder", [](const std::string& aPath) { mkdir(aPath.c_str(), 0755); }},
    };
    for (const auto& [lWhat, lPut] : lLockFiles) {
        SCOPED_TRACE(lWhat);
        const TemporaryFolder lFolder;
        lPut(lFolder.GetPath() + "/" + std::string(FolderLock::kFileName));
        pid_t lOther = 0;
        EXPECT_EQ(HoldInAnotherProcess(lFolder.GetPath(), lOther), eHOLD::OURS);
        EXPECT_EQ(FolderLock(lFolder.GetPath()).GetHold(), eHOLD::ELSEWHERE) << "while the other process holds it";
        kill(lOther, SIGKILL);
        waitpid(lOther, nullptr, 0);
        const FolderLock lOurs(lFolder.GetPath());
        EXPECT_EQ(lOurs.GetHold(), eHOLD::OURS);
        EXPECT_EQ(HoldInAnotherProcess(lFolder.GetPath(), lOther), eHOLD::ELSEWHERE) << "while this process holds it";
        kill(lOther, SIGKILL);
        waitpid(lOther, nullptr, 0);
    }
    const TemporaryFolder lFolder;
    symlink(FolderLock::kFileName.data(), (lFolder.GetPath() + "/" + std::string(FolderLock::kFileName)).c_str());
    const FolderLock lNone(lFolder.GetPath());
    EXPECT_EQ(lNone.GetHold(), eHOLD::NONE) << "a link to itself";
    EXPECT_FALSE(lNone.IsFileOpened());
}

// A pipe that may only be read, opened as anybody opens it, would wait for a writer for good.
TEST(FolderLock, APipeInThePlaceOfTheLockFileIsNeverWaitedOn)
{
    const TemporaryFolder lFolder;
    ASSERT_EQ(mkfifo((lFolder.GetPath() + "/" + std::string(FolderLock::kFileName)).c_str(), 0444), 0);
    pid_t lOther = 0;
    EXPECT_EQ(HoldInAnotherProcess(lFolder.GetPath(), lOther), FolderLock::eHOLD::OURS)
        << "nothing: taking the folder waits for a writer of the pipe";
    kill(lOther, SIGKILL);
    waitpid(lOther, nullptr, 0);
}

// A clean-up tool that removes the lock file, or a synced folder that puts another file in its place: the hold goes
// over to the file that is there now, and keeps another process out as before.
TEST(FolderLock, AKeptHoldTakesTheFileThatIsThereNow)
{
    using eHOLD = FolderLock::eHOLD;
    const TemporaryFolder lFolder;
    const std::string lLock = lFolder.GetPath() + "/" + std::string(FolderLock::kFileName);
    const std::tuple<const char*, std::function<void()>> lChanges[] = {
        {"removed", [&] { Files::Remove(lLock); }},
        {"replaced by another file", [&] { Files::Write(lLock, "another"); }},
        {"replaced by a folder",
         [&] {
             Files::Remove(lLock);
             mkdir(lLock.c_str(), 0755);
         }},
    };
    FolderLock lOurs(lFolder.GetPath());
    for (const auto& [lWhat, lChange] : lChanges) {
        SCOPED_TRACE(lWhat);
        lChange();
        EXPECT_EQ(lOurs.Keep(), eHOLD::OURS);
        pid_t lOther = 0;
        EXPECT_EQ(HoldInAnotherProcess(lFolder.GetPath(), lOther), eHOLD::ELSEWHERE);
        kill(lOther, SIGKILL);
        waitpid(lOther, nullptr, 0);
    }
    rmdir(lLock.c_str());
    ASSERT_EQ(rmdir(lFolder.GetPath().c_str()), 0);
    EXPECT_EQ(lOurs.Keep(), eHOLD::NONE) << "while the folder has gone";
    ASSERT_EQ(mkdir(lFolder.GetPath().c_str(), 0700), 0);
    EXPECT_EQ(lOurs.Keep(), eHOLD::OURS) << "once it is there again";
}

// Only a regular file is written over: a pipe, a socket or a folder in its place, or at the end of its link, stays
// as it is, and the write fails.
TEST(FileWrite, WhatIsNoFileIsNeverReplaced)
{
    const TemporaryFolder lData;
    const TemporaryFolder lElsewhere;
    const std::string lSlot = lData.GetPath() + "/SaveData00.dat";
    const std::string lThere = lElsewhere.GetPath() + "/thing";
    // Bound from inside its folder, whose path may be longer than a socket's address takes.
    const auto lSocket = [&] {
        const int lHere = open(".", O_RDONLY | O_DIRECTORY);
        sockaddr_un lAddress{.sun_family = AF_UNIX, .sun_path = "thing"};
        const int lListener = socket(AF_UNIX, SOCK_STREAM, 0);
        if (chdir(lElsewhere.GetPath().c_str()) == 0) {
            bind(lListener, reinterpret_cast<const sockaddr*>(&lAddress), sizeof(lAddress));
        }
        close(lListener);
        (void)!fchdir(lHere);
        close(lHere);
    };
    const std::tuple<const char*, std::function<void()>, std::string> lThings[] = {
        {"a pipe", [&] { mkfifo(lSlot.c_str(), 0600); }, lSlot},
        {"a link to a pipe",
         [&] {
             mkfifo(lThere.c_str(), 0600);
             symlink(lThere.c_str(), lSlot.c_str());
         },
         lThere},
        {"a link to a socket",
         [&] {
             lSocket();
             symlink(lThere.c_str(), lSlot.c_str());
         },
         lThere},
        {"a link to a folder",
         [&] {
             mkdir(lThere.c_str(), 0700);
             symlink(lThere.c_str(), lSlot.c_str());
         },
         lThere},
    };
    for (const auto& [lWhat, lPut, lStays] : lThings) {
        SCOPED_TRACE(lWhat);
        lPut();
        struct stat lBefore {};
        ASSERT_EQ(lstat(lStays.c_str(), &lBefore), 0);
        EXPECT_THROW(Files::Write(lSlot, "a save"), FileError);
        struct stat lAfter {};
        ASSERT_EQ(lstat(lStays.c_str(), &lAfter), 0);
        EXPECT_EQ(lAfter.st_ino, lBefore.st_ino);
        EXPECT_EQ(lAfter.st_mode, lBefore.st_mode);
        EXPECT_EQ(Names(lElsewhere.GetPath()).size() + Names(lData.GetPath()).size(), lStays == lSlot ? 1U : 2U)
            << "no draft is left";
        std::remove(lSlot.c_str());
        std::remove(lThere.c_str());
    }
}

} // namespace
} // namespace tumble
