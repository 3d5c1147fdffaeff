#include "support/WorldTest.h"

#include "platform/base/Device.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <tuple>

namespace tumble {
namespace {

using Storage = WorldTest;

TEST_F(Storage, PreferencesSurviveARestartWithTheirKinds)
{
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("it's", "7");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("it's"), "7");
    EXPECT_EQ(Preferences::GetInt("it's", -1), -1);
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndBegunAnew)
{
    Files::Write(Files::InDataDir("Preferences.sqlite"), std::string(500, 'x'));
    Preferences::SetInt("count", 3);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_TRUE(Files::Exists(Files::InDataDir("Preferences.sqlite.damaged-1")));
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(Storage, ADataFolderThatCannotBeMadeIsRefused)
{
    Files::Write(Files::InDataDir("file"), "");
    EXPECT_THROW(Device{.dataDir = Files::InDataDir("file/below")}.Prepare(), std::runtime_error);
}

// What this process has read, in bytes, by any means.
long long BytesReadSoFar()
{
    std::ifstream lCounts("/proc/self/io");
    std::string lName;
    long long lCount = 0;
    while (lCounts >> lName >> lCount && lName != "rchar:") {
    }
    return lCount;
}

TEST_F(Storage, OnlyAFileIsReadAndNoMoreOfItThanAsked)
{
    constexpr std::size_t kLimit = 100000;
    const std::string lPath = Files::InDataDir("slot");
    const std::string lFile = Files::InDataDir("file");
    Files::Write(lFile, std::string(kLimit, 'x'));
    enum class Outcome { Read, Refused, TooLarge };
    const std::tuple<const char*, std::function<void()>, Outcome> lCases[] = {
        {"a pipe that nobody writes", [&] { mkfifo(lPath.c_str(), 0600); }, Outcome::Refused},
        {"a link to /dev/zero", [&] { symlink("/dev/zero", lPath.c_str()); }, Outcome::Refused},
        {"a link to /dev/urandom", [&] { symlink("/dev/urandom", lPath.c_str()); }, Outcome::Refused},
        {"a folder", [&] { mkdir(lPath.c_str(), 0700); }, Outcome::Refused},
        {"a link to a file of the largest size", [&] { symlink(lFile.c_str(), lPath.c_str()); }, Outcome::Read},
        {"a file one byte larger", [&] { Files::Write(lPath, std::string(kLimit + 1, 'x')); }, Outcome::TooLarge},
    };
    for (const auto& [lWhat, lPut, lOutcome] : lCases) {
        SCOPED_TRACE(lWhat);
        lPut();
        const long long lBefore = BytesReadSoFar();
        Outcome lFound = Outcome::Read;
        try {
            EXPECT_EQ(Files::Read(lPath, kLimit).value_or("").size(), kLimit);
        } catch (const Files::TooLarge&) {
            lFound = Outcome::TooLarge;
        } catch (const std::runtime_error&) {
            lFound = Outcome::Refused;
        }
        EXPECT_EQ(lFound, lOutcome);
        // One read takes up to 64 KiB.
        EXPECT_LE(BytesReadSoFar() - lBefore, kLimit + (64 << 10));
        std::remove(lPath.c_str());
        rmdir(lPath.c_str());
    }
}

TEST(Crypto, KnownAnswersAndMalformedInput)
{
    const std::string lKey = "0123456789abcdef";
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(EncodeBase64("abcd"), "YWJjZA==");
    EXPECT_EQ(DecryptAes(EncryptAes(lKey, lKey), lKey), lKey);
    EXPECT_FALSE(DecryptAes(EncryptAes(lKey, lKey).substr(0, 16), lKey));
    EXPECT_FALSE(DecryptAes("short", lKey));
    EXPECT_FALSE(DecodeBase64("no*t"));
    EXPECT_FALSE(DecodeBase64("YWJj=ZA="));
    EXPECT_EQ(DecodeBase64("YWJj\nZA=="), "abcd") << "as the library reads it";
    std::string lBytes;
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(DecodeBase64(EncodeBase64(lBytes)), lBytes);
        lBytes += char(i * 37 + 200);
    }
}

} // namespace
} // namespace tumble
