#include "support/WorldTest.h"

#include "platform/base/Device.h"
#include "platform/base/Strings.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/BytesRead.h"
#include "support/LockingProcess.h"
#include "support/MemoryDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

namespace tumble {
namespace {

using Storage = WorldTest;
using Cause = DatabaseError::Cause;

std::string PreferencesFile()
{
    return Files::InDataDir("Preferences.sqlite");
}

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

void MakePreferencesFile(const std::vector<const char*>& aStatements)
{
    std::remove(PreferencesFile().c_str());
    Database lFile(PreferencesFile());
    for (const char* lStatement : aStatements) {
        lFile.Run(lStatement);
    }
}

// A file with a table of preferences of another shape, or whose table refuses every write for a reason of its own
// (a view or a trigger in its place, a check that no row passes), could be read from, or kept in, at no start. It is
// set aside as a damaged file is, at the start or when it turns up later, and what memory holds is kept anew.
TEST_F(Storage, PreferencesOfAnotherShapeAreSetAsideAndBegunAnew)
{
    const std::vector<const char*> kFiles[] = {
        {"CREATE TABLE preferences (key TEXT PRIMARY KEY, value, note)"},
        {"CREATE TABLE preferences (name TEXT PRIMARY KEY, value)"},
        {"CREATE TABLE preferences (key TEXT PRIMARY KEY)"},
        {"CREATE TABLE kept (key TEXT PRIMARY KEY, value)", "INSERT INTO kept VALUES ('stored', 7)",
         "CREATE VIEW preferences AS SELECT * FROM kept"},
        {"CREATE TABLE preferences (key TEXT PRIMARY KEY, value)", "INSERT INTO preferences VALUES ('stored', 7)",
         "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END"},
        {"CREATE TABLE preferences (key TEXT PRIMARY KEY, value CHECK (value IS NULL))"},
    };
    int lSetAside = 0;
    for (const std::vector<const char*>& lStatements : kFiles) {
        SCOPED_TRACE(lStatements.back());
        MakePreferencesFile(lStatements);
        Restart();
        EXPECT_FALSE(Preferences::Has("stored")) << "what a file of another shape holds is not taken in";
        Preferences::SetInt("count", 3);
        RunFrames();
        EXPECT_EQ(Preferences::GetTrouble(), std::nullopt);
        EXPECT_TRUE(Files::Exists(Format("{0}.damaged-{1}", PreferencesFile(), ++lSetAside)));
        EXPECT_EQ(TakeErrors(), 1);

        MakePreferencesFile(lStatements);
        Preferences::SetInt("count", 4);
        RunFrames();
        EXPECT_EQ(Preferences::GetTrouble(), std::nullopt);
        EXPECT_TRUE(Files::Exists(Format("{0}.damaged-{1}", PreferencesFile(), ++lSetAside)));
        EXPECT_EQ(TakeErrors(), 1);
        Restart();
        EXPECT_EQ(Preferences::GetInt("count"), 4);
    }
}

// A damaged file that cannot be moved aside stays, and that is what is wrong; once it can be, it is.
TEST_F(Storage, ADamagedFileThatCannotBeSetAsideIsToldAsDamaged)
{
    const MemoryDisk lDisk("256k", Files::InDataDir("disk"));
    ASSERT_TRUE(lDisk.IsMounted()) << lDisk.GetTrouble();
    Device::Get().dataDir = lDisk.GetPath();
    Files::Write(PreferencesFile(), std::string(500, 'x'));
    lDisk.MakeReadOnly();
    Restart();
    EXPECT_FALSE(Preferences::IsRead());
    EXPECT_EQ(Preferences::GetTrouble(), Cause::Damaged);
    EXPECT_EQ(TakeErrors(), 2) << "the file, and setting it aside";
    lDisk.MakeWritable();
    Preferences::Refresh();
    EXPECT_TRUE(Preferences::IsRead());
    EXPECT_TRUE(Files::Exists(PreferencesFile() + ".damaged-1"));
    EXPECT_EQ(TakeErrors(), 1);
    m_World.reset();
    Device::Get().dataDir = m_DataDir.GetPath();
}

// SQLite takes a path of a few hundred bytes, which a data folder may pass: that, and not a file that may not be
// opened, is what is wrong. A path at the limit works.
TEST_F(Storage, APathTooLongForTheDatabaseIsToldAsSuch)
{
    const std::string lFile = "/Preferences.sqlite";
    const std::size_t lMost = Database::GetMostPathBytes();
    std::string lFolder = m_DataDir.GetPath();
    while (lFolder.size() + 100 + lFile.size() < lMost) {
        lFolder += "/" + std::string(99, 'd');
    }
    lFolder += "/" + std::string(lMost - lFolder.size() - lFile.size() - 1, 'e');
    for (const auto& [lDataDir, lTrouble] :
         {std::pair{lFolder, std::optional<Cause>()}, std::pair{lFolder + "x", std::optional(Cause::TooLongPath)}}) {
        SCOPED_TRACE(lDataDir.size() + lFile.size());
        Device::Get().dataDir = lDataDir;
        std::filesystem::create_directories(lDataDir);
        Restart();
        Preferences::SetInt("count", 3);
        RunFrames();
        EXPECT_EQ(Preferences::GetTrouble(), lTrouble);
        EXPECT_EQ(TakeErrors(), lTrouble ? 2 : 0);
        Restart();
        EXPECT_EQ(Preferences::GetInt("count"), lTrouble ? 0 : 3);
        EXPECT_EQ(TakeErrors(), lTrouble ? 2 : 0) << "the end of the last world, which tried once more, and this read";
    }
    m_World.reset();
    Device::Get().dataDir = m_DataDir.GetPath();
}

// Another program holds the file at the start. Nothing stored is written over, and what was set meanwhile is laid over
// the stored values once they can be read: by the next write, or when asked.
TEST_F(Storage, PreferencesThatCouldNotBeReadAreNotWrittenOver)
{
    Preferences::SetInt("language", 0);
    Preferences::SetInt("clock", 2);
    Preferences::SetString("note", "mine");
    Restart();
    {
        LockingProcess lOther(PreferencesFile());
        Restart();
        EXPECT_FALSE(Preferences::IsRead());
        EXPECT_EQ(Preferences::GetTrouble(), Cause::Busy);
        EXPECT_EQ(Preferences::GetInt("language", 1), 1);
        Preferences::SetInt("clock", 1);
        Preferences::Remove("note");
        RunFrames();
        EXPECT_EQ(Preferences::GetInt("clock"), 1);
        EXPECT_EQ(TakeErrors(), 2);

        lOther.LetGo();
        Preferences::SetFloat("volume", 0.25F);
        RunFrames();
        EXPECT_TRUE(Preferences::IsRead());
        EXPECT_EQ(Preferences::GetTrouble(), std::nullopt);
        EXPECT_EQ(Preferences::GetInt("language", 1), 0);
    }
    Restart();
    EXPECT_EQ(Preferences::GetInt("language", 1), 0);
    EXPECT_EQ(Preferences::GetInt("clock"), 1);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.25F);
    EXPECT_FALSE(Preferences::Has("note"));

    // A world that ends before the file can be read leaves it be.
    {
        LockingProcess lOther(PreferencesFile());
        Restart();
        Preferences::SetInt("clock", 0);
        Restart();
    }
    Restart();
    EXPECT_EQ(Preferences::GetInt("clock"), 1);

    // Erasing everything is a change like any other.
    {
        LockingProcess lOther(PreferencesFile());
        Restart();
        Preferences::RemoveAll();
        Preferences::SetInt("fresh", 1);
        RunFrames();
        lOther.LetGo();
        Preferences::Refresh();
        EXPECT_TRUE(Preferences::IsRead());
    }
    Restart();
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
    EXPECT_FALSE(Preferences::Has("language"));
    EXPECT_EQ(TakeErrors(), 4);
}

// A write that fails keeps everything in memory, each change tries again, and the first that works writes it all.
TEST_F(Storage, PreferencesThatCannotBeKeptAreTriedAgainAtEveryChange)
{
    struct Fault {
        const char* what;
        void (MemoryDisk::*put)() const;
        void (MemoryDisk::*clear)() const;
        Cause cause;
    };
    for (const auto& [lWhat, lPut, lClear, lCause] :
         {Fault{"a full disk", &MemoryDisk::Fill, &MemoryDisk::Empty, Cause::Full},
          {"a read-only disk", &MemoryDisk::MakeReadOnly, &MemoryDisk::MakeWritable, Cause::NotAllowed}}) {
        SCOPED_TRACE(lWhat);
        const MemoryDisk lDisk("256k", Files::InDataDir(lWhat));
        ASSERT_TRUE(lDisk.IsMounted()) << lDisk.GetTrouble();
        Device::Get().dataDir = Files::InDataDir(lWhat);
        Restart();
        Preferences::SetInt("before", 1);
        RunFrames();
        (lDisk.*lPut)();
        for (int i = 0; i < 3; ++i) {
            Preferences::SetString(Format("during {0}", i), std::string(8192, 'x'));
            RunFrames(2);
            EXPECT_EQ(Preferences::GetTrouble(), lCause);
        }
        EXPECT_EQ(TakeErrors(), 3);

        (lDisk.*lClear)();
        Preferences::SetInt("after", 1);
        RunFrames();
        EXPECT_EQ(Preferences::GetTrouble(), std::nullopt);
        Restart();
        for (const char* lKey : {"before", "during 0", "during 2", "after"}) {
            EXPECT_TRUE(Preferences::Has(lKey)) << lKey;
        }
        m_World.reset();
        Device::Get().dataDir = m_DataDir.GetPath();
    }
}

TEST_F(Storage, ADataFolderThatCannotBeMadeIsRefused)
{
    Files::Write(Files::InDataDir("file"), "");
    EXPECT_THROW(Device{.dataDir = Files::InDataDir("file/below")}.Prepare(), std::runtime_error);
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
        // Of zeros that take no room on the disk: a reader that took it all before refusing it would read them all.
        {"a file a hundred times larger",
         [&] {
             Files::Write(lPath, "");
             EXPECT_EQ(truncate(lPath.c_str(), off_t(kLimit * 100)), 0);
         },
         Outcome::TooLarge},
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
