/*
 * Checks the words a player reads when the game cannot use its data folder. Three tests bring
 * about a real refusal through Device::Prepare: a file in the way, a read-only disk and an account
 * without a home folder. The last one builds the error by hand for causes that differ only in
 * their code. The texts are checked in English and Korean, and kept apart from the message meant
 * for a terminal, which names a command-line option.
 */
#include "RefusalBox.h"

#include "platform/base/Device.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/MemoryDisk.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <optional>

namespace tumble {
namespace {

// The refusal that a start with this data folder meets.
DataFolderError RefusalOf(const std::string& aFolder)
{
    try {
        Device{.dataDir = aFolder}.Prepare();
    } catch (const DataFolderError& lError) {
        return lError;
    }
    // Reached when Prepare did not throw. The failure is recorded without ending the test, and an
    // error with code 0 is returned so that the caller has something to compare.
    ADD_FAILURE() << aFolder << " was taken";
    return {"", "", 0};
}

// What a player reads, which a terminal's message is not: no option to type, and a sentence to begin with.
void ExpectForAPlayer(const std::string& aText)
{
    EXPECT_EQ(aText.find("--"), std::string::npos) << aText;
    // The cast is needed because islower is undefined for negative values, and the first byte of a
    // Korean text is negative where char is signed. The text must not be empty, as front() needs a
    // character.
    EXPECT_FALSE(std::islower(static_cast<unsigned char>(aText.front()))) << aText;
}

TEST(RefusalBox, TellsAFileInTheWayInThePlayersLanguage)
{
    const TemporaryFolder lFolder;
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    // Asking for a folder beneath it then fails with ENOTDIR.
    std::ofstream(lFolder.GetPath() + "/Tumbleborn") << "a file of the player's";
    const DataFolderError lRefusal = RefusalOf(lFolder.GetPath() + "/Tumbleborn/saves");
    EXPECT_EQ(lRefusal.GetCode(), ENOTDIR);
    EXPECT_EQ(lRefusal.GetFolder(), lFolder.GetPath() + "/Tumbleborn/saves");
    // A terminal is told as before.
    EXPECT_NE(std::string(lRefusal.what()).find("--data-dir"), std::string::npos);

    const std::string lEnglish = GetRefusalText(lRefusal, eSERVICE_LOCATIONS::ENG);
    const std::string lKorean = GetRefusalText(lRefusal, eSERVICE_LOCATIONS::KOR);
    EXPECT_EQ(lEnglish, "The game cannot be saved in its data folder:\n" + lRefusal.GetFolder() +
                            "\n\nA file stands where that folder, or one above it, should be. Move the file "
                            "elsewhere, then start the game again.");
    EXPECT_EQ(lKorean, "데이터 폴더에 게임을 저장할 수 없습니다.\n" + lRefusal.GetFolder() +
                           "\n\n그 폴더나 그 위의 폴더가 있어야 할 자리에 파일이 있습니다. 그 파일을 다른 곳으로 옮긴 "
                           "다음 게임을 다시 시작하세요.");
    ExpectForAPlayer(lEnglish);
    ExpectForAPlayer(lKorean);
    EXPECT_EQ(GetRefusalBoxText(lRefusal, eSERVICE_LOCATIONS::ENG), lEnglish);
    // In Korean the box shows the English text as well, after a blank line; in English it shows
    // the one text.
    EXPECT_EQ(GetRefusalBoxText(lRefusal, eSERVICE_LOCATIONS::KOR), lKorean + "\n\n" + lEnglish);
}

TEST(RefusalBox, TellsADiskThatCanOnlyBeRead)
{
    const MemoryDisk lDisk("1M");
    ASSERT_TRUE(lDisk.IsMounted()) << lDisk.GetTrouble();
    // Done after mounting, so that the folder exists and the refusal is EROFS and not a missing
    // path.
    lDisk.MakeReadOnly();
    const DataFolderError lRefusal = RefusalOf(lDisk.GetPath());
    EXPECT_EQ(lRefusal.GetCode(), EROFS);
    EXPECT_NE(GetRefusalText(lRefusal, eSERVICE_LOCATIONS::ENG).find("can only be read"), std::string::npos);
    EXPECT_NE(GetRefusalText(lRefusal, eSERVICE_LOCATIONS::KOR).find("읽기만 할 수 있습니다"), std::string::npos);
}

TEST(RefusalBox, TellsAnAccountWithoutAHomeFolder)
{
    // The value is copied because the pointer from getenv may not outlive a change to the
    // environment. An unset variable gives nullopt, which keeps it apart from one set to an empty
    // string.
    const auto lKeep = [](const char* aName) {
        const char* lValue = std::getenv(aName);
        return lValue ? std::optional<std::string>(lValue) : std::nullopt;
    };
    const std::optional<std::string> lHome = lKeep("HOME");
    const std::optional<std::string> lData = lKeep("XDG_DATA_HOME");
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const DataFolderError lRefusal = RefusalOf("");
    // The environment belongs to the whole process, so it is put back before any expectation is
    // checked. A variable that was unset before stays unset.
    for (const auto& [lName, lValue] : {std::pair{"HOME", lHome}, std::pair{"XDG_DATA_HOME", lData}}) {
        if (lValue) {
            setenv(lName, lValue->c_str(), 1);
        }
    }
    // There is no folder to name in this case, and the text below accordingly shows no path.
    EXPECT_EQ(lRefusal.GetFolder(), "");
    EXPECT_EQ(GetRefusalText(lRefusal, eSERVICE_LOCATIONS::ENG),
              "The game keeps its saves in your home folder, and your account has none. Sign in with an account "
              "that has a home folder, then start the game again.");
    EXPECT_NE(GetRefusalText(lRefusal, eSERVICE_LOCATIONS::KOR).find("홈 폴더가 없습니다"), std::string::npos);
    ExpectForAPlayer(GetRefusalText(lRefusal, eSERVICE_LOCATIONS::KOR));
}

// Each cause has words of its own, and each says what to do.
TEST(RefusalBox, NamesEachCauseAndWhatToDo)
{
    // Codes with the same remedy share their words: EACCES with EPERM, and ENOSPC with EDQUOT.
    const struct {
        int code;
        const char* english;
        const char* korean;
    } kCases[] = {
        {EACCES, "may not write", "권한이 없습니다"},
        {EPERM, "may not write", "권한이 없습니다"},
        {ENOSPC, "is full. Free some space", "빈 공간이 없습니다"},
        {EDQUOT, "is full. Free some space", "빈 공간이 없습니다"},
        {EIO, "could not make or open", "만들거나 열지 못했습니다"},
    };
    for (const auto& lCase : kCases) {
        const DataFolderError lRefusal("", "/home/player/.local/share/Tumbleborn", lCase.code);
        const std::string lEnglish = GetRefusalText(lRefusal, eSERVICE_LOCATIONS::ENG);
        const std::string lKorean = GetRefusalText(lRefusal, eSERVICE_LOCATIONS::KOR);
        EXPECT_NE(lEnglish.find(lCase.english), std::string::npos) << lEnglish;
        EXPECT_NE(lKorean.find(lCase.korean), std::string::npos) << lKorean;
        for (const std::string& lText : {lEnglish, lKorean}) {
            ExpectForAPlayer(lText);
            // The path must have a line to itself, with a line break on both sides.
            EXPECT_NE(lText.find("\n/home/player/.local/share/Tumbleborn\n"), std::string::npos) << lText;
        }
        EXPECT_NE(lEnglish.find("then start the game again."), std::string::npos) << lEnglish;
        EXPECT_NE(lKorean.find("게임을 다시 시작하세요."), std::string::npos) << lKorean;
    }
}

} // namespace
} // namespace tumble
