#include "platform/storage/FolderLock.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tumble {
namespace {

// A file put in the lock file's place at each try would keep the hold from being taken; so many are enough to tell it.
constexpr int kMostTries = 8;

} // namespace

// A lock of the open file, not of the process: a second hold in the same process is kept out as another process is,
// and a child made by fork shares the hold of its parent. It needs no right to write: a lock file that may only be
// read, or a folder of that name, is opened to be read and holds as well, for every copy alike. Nothing is ever
// written into it, and opening it never waits, whatever stands there.
FolderLock::FolderLock(const std::string& aFolder)
    : m_strFolder(aFolder), m_strPath(Format("{0}/{1}", aFolder, kFileName))
{
    for (int i = 0; i < kMostTries && !Take(true); ++i) {
    }
}

FolderLock::~FolderLock()
{
    if (m_nFile >= 0) {
        close(m_nFile);
    }
}

FolderLock::eHOLD FolderLock::Keep()
{
    if (!m_bWasOurs || (m_eHold == eHOLD::OURS && HoldsTheFileAtThePath())) {
        return m_eHold;
    }
    if (m_nFile >= 0) {
        close(m_nFile);
        m_nFile = -1;
    }
    for (int i = 0; i < kMostTries && !Take(false); ++i) {
    }
    return m_eHold;
}

// A file that was removed or replaced between its opening and its lock is no hold on the folder: a copy that came
// later would lock the file at the path.
bool FolderLock::Take(bool aTell)
{
    m_eHold = eHOLD::NONE;
    m_nFile = open(m_strPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (m_nFile < 0 && errno != ENOENT) {
        m_nFile = open(m_strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    m_bFileOpened = m_nFile >= 0;
    if (m_nFile < 0) {
        if (aTell) {
            Log::Notice(Format("cannot hold the folder {0}: {1}", m_strFolder, std::strerror(errno)));
        }
        return true;
    }
    int lResult = 0;
    do {
        lResult = flock(m_nFile, LOCK_EX | LOCK_NB);
    } while (lResult != 0 && errno == EINTR);
    if (lResult == 0 && HoldsTheFileAtThePath()) {
        m_eHold = eHOLD::OURS;
        m_bWasOurs = true;
        return true;
    }
    const bool lRefused = lResult != 0;
    if (lRefused) {
        m_eHold = errno == EWOULDBLOCK ? eHOLD::ELSEWHERE : eHOLD::NONE;
        if (m_eHold == eHOLD::NONE && aTell) {
            Log::Notice(Format("cannot hold the folder {0}: {1}", m_strFolder, std::strerror(errno)));
        }
    }
    close(m_nFile);
    m_nFile = -1;
    return lRefused;
}

bool FolderLock::HoldsTheFileAtThePath() const
{
    struct stat lHeld {};
    struct stat lThere {};
    return fstat(m_nFile, &lHeld) == 0 && stat(m_strPath.c_str(), &lThere) == 0 && lHeld.st_dev == lThere.st_dev &&
           lHeld.st_ino == lThere.st_ino;
}

} // namespace tumble
