#pragma once

#include "platform/storage/Database.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

namespace tumble {

// Another process that holds a database file in an exclusive transaction, as another program would, until it is let
// go. Nobody else may read or write the file meanwhile.
class LockingProcess {
public:
    explicit LockingProcess(const std::string& aPath)
    {
        std::array<int, 2> lToChild{};
        std::array<int, 2> lToParent{};
        if (pipe(lToChild.data()) != 0 || pipe(lToParent.data()) != 0) {
            throw std::runtime_error("no pipe for the locking process");
        }
        m_Child = fork();
        if (m_Child == 0) {
            // Whatever else the test holds open, such as the game's hold on its data folder, is not this process's.
            dup2(fcntl(lToChild[0], F_DUPFD, 100), 3);
            dup2(fcntl(lToParent[1], F_DUPFD, 100), 4);
            lToChild[0] = 3;
            lToParent[1] = 4;
            closefrom(5);
            char lSignal = 0;
            try {
                Database lFile(aPath);
                lFile.Run("BEGIN EXCLUSIVE");
                lSignal = 1;
                (void)!write(lToParent[1], &lSignal, 1);
                (void)!read(lToChild[0], &lSignal, 1);
            } catch (...) {
                (void)!write(lToParent[1], &lSignal, 1);
            }
            _exit(0);
        }
        close(lToChild[0]);
        close(lToParent[1]);
        m_nLetGo = lToChild[1];
        char lSignal = 0;
        const bool lLocked = read(lToParent[0], &lSignal, 1) == 1 && lSignal == 1;
        close(lToParent[0]);
        if (!lLocked) {
            LetGo();
            throw std::runtime_error("the locking process could not lock " + aPath);
        }
    }
    LockingProcess(const LockingProcess&) = delete;
    LockingProcess& operator=(const LockingProcess&) = delete;
    ~LockingProcess() { LetGo(); }

    // Ends the transaction and the process.
    void LetGo()
    {
        if (m_Child > 0) {
            close(m_nLetGo);
            waitpid(m_Child, nullptr, 0);
            m_Child = 0;
        }
    }

private:
    pid_t m_Child = 0;
    int m_nLetGo = -1;
};

} // namespace tumble
