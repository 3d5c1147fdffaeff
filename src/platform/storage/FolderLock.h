#pragma once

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
        // The folder gave no way to hold it, such as a file that may not be made there. Nobody has it.
        NONE,
    };

    static constexpr std::string_view kFileName = "Playing.lock";

    explicit FolderLock(const std::string& aFolder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    eHOLD GetHold() const { return m_eHold; }
    const std::string& GetFolder() const { return m_strFolder; }

private:
    std::string m_strFolder;
    int m_nFile = -1;
    eHOLD m_eHold = eHOLD::NONE;
};

} // namespace tumble
