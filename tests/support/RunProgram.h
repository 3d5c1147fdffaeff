#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace tumble {

// What a program said, its output and its errors together, and how it ended.
struct Ran {
    int status = -1; // as waitpid tells it; -1 when it could not be started
    std::string said;

    bool Succeeded() const { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    // Its exit status, or -1 when it did not exit.
    int ExitCode() const { return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
};

// Runs a program, looked for on PATH where its name has no slash, with these arguments as they stand: no shell reads
// them, whatever letters they hold.
inline Ran RunProgram(const std::vector<std::string>& aArguments)
{
    Ran lRan;
    std::vector<char*> lPointers;
    for (const std::string& lArgument : aArguments) {
        lPointers.push_back(const_cast<char*>(lArgument.c_str()));
    }
    lPointers.push_back(nullptr);
    int lPipe[2];
    if (pipe2(lPipe, O_CLOEXEC) != 0) {
        lRan.said = std::string("no pipe: ") + std::strerror(errno);
        return lRan;
    }
    posix_spawn_file_actions_t lActions;
    posix_spawn_file_actions_init(&lActions);
    posix_spawn_file_actions_adddup2(&lActions, lPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&lActions, lPipe[1], STDERR_FILENO);
    pid_t lChild = 0;
    const int lError = posix_spawnp(&lChild, lPointers[0], &lActions, nullptr, lPointers.data(), environ);
    posix_spawn_file_actions_destroy(&lActions);
    close(lPipe[1]);
    if (lError != 0) {
        close(lPipe[0]);
        lRan.said = "cannot run " + aArguments[0] + ": " + std::strerror(lError);
        return lRan;
    }
    char lBuffer[4096];
    for (ssize_t lRead; (lRead = read(lPipe[0], lBuffer, sizeof lBuffer)) != 0;) {
        if (lRead > 0) {
            lRan.said.append(lBuffer, size_t(lRead));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(lPipe[0]);
    while (waitpid(lChild, &lRan.status, 0) < 0 && errno == EINTR) {
    }
    return lRan;
}

} // namespace tumble
