#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tumble {

// A hold on a folder, so that one process at a time works in it. It lasts as long as this object, and the system ends
// it with the process however the process ends: the file it holds by stays in the folder, and keeps nobody out.
class FolderLock {
public:
    enum class eHOLD {
        OURS,
        // Another process, or another hold of this one, has the folder.
        ELSEWHERE,
        // The folder gave no way to hold it: the lock file can be neither made nor opened there, or its disk locks
        // no files. Nobody has it.
        NONE,
    };

    static constexpr std::string_view kFileName = "Playing.lock";

    // Nothing is written into a folder that another process holds.
    class HeldElsewhere : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit FolderLock(const std::string& aFolder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    eHOLD GetHold() const { return m_eHold; }
    const std::string& GetFolder() const { return m_strFolder; }
    // With no hold: whether the lock file could be opened, so that it was its disk that would not lock it.
    bool IsFileOpened() const { return m_bFileOpened; }
    // Once the folder has been held: takes it again unless the file held is the one at the lock file's path, which a
    // clean-up tool may have removed or a synced folder replaced, and answers who has it now. Nothing is told of it.
    eHOLD Keep();

private:
    // Answers false when the lock file at the path was no longer the one locked, to be tried again.
    bool Take(bool aTell);
    bool HoldsTheFileAtThePath() const;

    std::string m_strFolder;
    std::string m_strPath;
    int m_nFile = -1;
    eHOLD m_eHold = eHOLD::NONE;
    bool m_bFileOpened = false;
    bool m_bWasOurs = false;
};

} // namespace tumble
