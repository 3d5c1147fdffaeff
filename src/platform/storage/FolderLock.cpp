#include "platform/storage/FolderLock.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tumble {

// A lock of the open file, not of the process: a second hold in the same process is kept out as another process is,
// and a child made by fork shares the hold of its parent. It needs no right to write: a lock file that may only be
// read, or a folder of that name, is opened to be read and holds as well, for every copy alike. Nothing is ever
// written into it, and opening it never waits, whatever stands there.
FolderLock::FolderLock(const std::string& aFolder) : m_strFolder(aFolder)
{
    const std::string lPath = Format("{0}/{1}", aFolder, kFileName);
    m_nFile = open(lPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (m_nFile < 0 && errno != ENOENT) {
        m_nFile = open(lPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    m_bFileOpened = m_nFile >= 0;
    if (m_nFile < 0) {
        Log::Notice(Format("cannot hold the folder {0}: {1}", aFolder, std::strerror(errno)));
        return;
    }
    int lResult = 0;
    do {
        lResult = flock(m_nFile, LOCK_EX | LOCK_NB);
    } while (lResult != 0 && errno == EINTR);
    if (lResult == 0) {
        m_eHold = eHOLD::OURS;
        return;
    }
    m_eHold = errno == EWOULDBLOCK ? eHOLD::ELSEWHERE : eHOLD::NONE;
    if (m_eHold == eHOLD::NONE) {
        Log::Notice(Format("cannot hold the folder {0}: {1}", aFolder, std::strerror(errno)));
    }
    close(m_nFile);
    m_nFile = -1;
}

FolderLock::~FolderLock()
{
    if (m_nFile >= 0) {
        close(m_nFile);
    }
}

} // namespace tumble
