/*
 * Turns the exception that ended the game into the words of a message box. A DataFolderError is
 * told by its folder and its error code in the device's language, while another exception shows
 * its own what() text. The code picks one of a few causes, each a Korean and English pair that
 * names the trouble and a remedy. The functions build on each other: the box text wraps the
 * refusal text, and ShowRefusalBox passes both on.
 */
#include "RefusalBox.h"

#include "platform/base/Device.h"
#include "platform/base/Strings.h"
#include "platform/window/MessageBox.h"

#include <cerrno>

namespace tumble {
namespace {

const LocalText kInFolder = {
    "데이터 폴더에 게임을 저장할 수 없습니다.\n{0}",
    "The game cannot be saved in its data folder:\n{0}",
};
const LocalText kNotAllowed = {
    "이 계정에는 그 폴더에 쓸 권한이 없습니다. 폴더의 속성 등에서 쓰기를 허락한 다음 게임을 다시 시작하세요.",
    "Your account may not write in that folder. Allow it to, in the folder's properties for instance, then start the "
    "game again.",
};
const LocalText kReadOnly = {
    "그 폴더가 있는 디스크는 읽기만 할 수 있습니다. 디스크에 쓸 수 있게 한 다음 게임을 다시 시작하세요.",
    "The disk that holds it can only be read. Make the disk writable, then start the game again.",
};
const LocalText kFull = {
    "그 폴더가 있는 디스크에 빈 공간이 없습니다. 공간을 비운 다음 게임을 다시 시작하세요.",
    "The disk that holds it is full. Free some space, then start the game again.",
};
const LocalText kFileInTheWay = {
    "그 폴더나 그 위의 폴더가 있어야 할 자리에 파일이 있습니다. 그 파일을 다른 곳으로 옮긴 다음 게임을 다시 "
    "시작하세요.",
    "A file stands where that folder, or one above it, should be. Move the file elsewhere, then start the game again.",
};
const LocalText kOther = {
    "시스템이 그 폴더를 만들거나 열지 못했습니다. 디스크를 확인한 다음 게임을 다시 시작하세요.",
    "The system could not make or open that folder. Check the disk, then start the game again.",
};
const LocalText kOk = {"확인", "OK"};
const LocalText kNoHome = {
    "게임은 홈 폴더에 저장되는데, 이 계정에는 홈 폴더가 없습니다. 홈 폴더가 있는 계정으로 로그인한 다음 게임을 "
    "다시 시작하세요.",
    "The game keeps its saves in your home folder, and your account has none. Sign in with an account that has a "
    "home folder, then start the game again.",
};

// The code is compared with errno values. One without a case here, 0 included, gets the general
// text, so there is always some advice to show. The reference stays valid because the texts are
// constants of this file.
const LocalText& CauseOf(int aCode)
{
    switch (aCode) {
    case EACCES:
    case EPERM:
        return kNotAllowed;
    case EROFS:
        return kReadOnly;
    case ENOSPC:
    case EDQUOT:
        return kFull;
    case ENOTDIR:
    case EEXIST:
        return kFileInTheWay;
    default:
        return kOther;
    }
}

} // namespace

std::string GetRefusalText(const DataFolderError& aError, eSERVICE_LOCATIONS aLanguage)
{
    // An empty folder stands for an account without a home folder. There is then no path to show,
    // and the error code is not looked at.
    if (aError.GetFolder().empty()) {
        return InLanguage(kNoHome, aLanguage);
    }
    return Format(InLanguage(kInFolder, aLanguage), aError.GetFolder()) + "\n\n" +
           InLanguage(CauseOf(aError.GetCode()), aLanguage);
}

std::string GetRefusalBoxText(const DataFolderError& aError, eSERVICE_LOCATIONS aLanguage)
{
    std::string lText = GetRefusalText(aError, aLanguage);
    // The desktop's box draws with the fonts of the display, which may have no Hangul.
    if (aLanguage != eSERVICE_LOCATIONS::ENG) {
        lText.append("\n\n").append(GetRefusalText(aError, eSERVICE_LOCATIONS::ENG));
    }
    return lText;
}

void ShowRefusalBox(const std::exception& aError)
{
    // The cast yields null for every other kind of exception, which has no folder or code to
    // explain.
    const auto* lRefusal = dynamic_cast<const DataFolderError*>(&aError);
    if (!lRefusal) {
        ShowMessageBox("Tumbleborn", aError.what());
        return;
    }
    const eSERVICE_LOCATIONS lLanguage = GetDeviceLanguage();
    ShowMessageBox("Tumbleborn", GetRefusalText(*lRefusal, lLanguage), InLanguage(kOk, lLanguage),
                   GetRefusalBoxText(*lRefusal, lLanguage));
}

} // namespace tumble
