/*
 * Swaps the process's standard error for /dev/null and back, through a duplicate of the old
 * descriptor.
 */
#include "platform/base/MutedStandardError.h"

#include <fcntl.h>
#include <unistd.h>

namespace tumble {

MutedStandardError::MutedStandardError() : m_nSaved(dup(STDERR_FILENO))
{
    // Without a saved duplicate nothing is redirected, since it could not be undone.
    if (const int lNowhere = m_nSaved < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC); lNowhere >= 0) {
        dup2(lNowhere, STDERR_FILENO);
        close(lNowhere);
    }
}

MutedStandardError::~MutedStandardError()
{
    if (m_nSaved >= 0) {
        dup2(m_nSaved, STDERR_FILENO);
        close(m_nSaved);
    }
}

} // namespace tumble
