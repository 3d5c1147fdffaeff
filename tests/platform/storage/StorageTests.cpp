#include "support/WorldTest.h"

#include "platform/base/Device.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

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

TEST(Crypto, KnownAnswersAndMalformedInput)
{
    const std::string lKey = "0123456789abcdef";
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(EncodeBase64("abcd"), "YWJjZA==");
    EXPECT_EQ(DecryptAes(EncryptAes(lKey, lKey), lKey), lKey);
    EXPECT_FALSE(DecryptAes(EncryptAes(lKey, lKey).substr(0, 16), lKey));
    EXPECT_FALSE(DecryptAes("short", lKey));
    EXPECT_FALSE(DecodeBase64("no*t"));
}

} // namespace
} // namespace tumble
