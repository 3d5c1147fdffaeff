#include "world/rules/FailureNotice.h"

#include "data/ConstStringsManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "world/rules/StandingNotices.h"

#include <cerrno>

namespace tumble {

void FailureNotice::Failed(const std::exception& aError)
{
    if (std::exchange(m_bFailing, true)) {
        return;
    }
    const std::string_view lReason = GetReasonKey(aError);
    if (lReason == m_Texts.full && std::exchange(m_bFullTold, true)) {
        return;
    }
    Tell(lReason);
}

void FailureNotice::TellFull()
{
    if (!std::exchange(m_bFullTold, true)) {
        m_bFailing = true;
        Tell(m_Texts.full);
    }
}

// A word that failing was taken away unread is not followed by one that it works again: the player has nothing to
// hear of it.
void FailureNotice::Worked()
{
    if (!std::exchange(m_bFailing, false)) {
        return;
    }
    m_bFullTold = false;
    if (!StandingNotices::Instance().TakeBackUnread(m_nTold)) {
        StandingNotices::Instance().Tell(ConstString(m_Texts.worksAgain), GameTime::Running);
    }
}

// Game time runs on under the message: a save may come while a fade that runs on game time is under way, and the
// message could not be answered before that fade had ended.
void FailureNotice::Tell(std::string_view aKey)
{
    m_nTold = StandingNotices::Instance().Tell(ConstString(aKey), GameTime::Running, m_StillFailing);
}

std::string_view FailureNotice::GetReasonKey(const std::exception& aError) const
{
    if (dynamic_cast<const Files::TooLarge*>(&aError)) {
        return m_Texts.tooLarge;
    }
    if (dynamic_cast<const FolderLock::HeldElsewhere*>(&aError)) {
        return m_Texts.otherCopy;
    }
    // A pipe, a device or a folder where the file would be, or at the end of its link, is never written over.
    if (dynamic_cast<const Files::NotAFile*>(&aError)) {
        return m_Texts.notAllowed;
    }
    const auto* lFileError = dynamic_cast<const FileError*>(&aError);
    switch (lFileError ? lFileError->GetCode() : 0) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return m_Texts.full;
    case EACCES:
    case EPERM:
    case EROFS:
        return m_Texts.notAllowed;
    default:
        return m_Texts.failed;
    }
}

} // namespace tumble
