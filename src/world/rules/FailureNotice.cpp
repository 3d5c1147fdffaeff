#include "world/rules/FailureNotice.h"

#include "data/ConstStringsManager.h"
#include "platform/storage/Files.h"
#include "world/rules/Prompts.h"

#include <cerrno>

namespace tumble {

// Game time runs on under the message: a save may come while a fade that runs on game time is under way, and the
// message could not be answered before that fade had ended.
void FailureNotice::Failed(const std::exception& aError)
{
    if (!m_bFailing) {
        m_bFailing = true;
        TellPlayer(ConstString(GetReasonKey(aError)), GameTime::Running);
    }
}

void FailureNotice::Worked()
{
    if (m_bFailing) {
        m_bFailing = false;
        TellPlayer(ConstString(m_Texts.worksAgain), GameTime::Running);
    }
}

std::string_view FailureNotice::GetReasonKey(const std::exception& aError) const
{
    if (dynamic_cast<const Files::TooLarge*>(&aError)) {
        return m_Texts.tooLarge;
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
