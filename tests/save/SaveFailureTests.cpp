#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "save/PlayerDataManager.h"
#include "support/MemoryDisk.h"
#include "support/PlayTest.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tumble {
namespace {

// A memory disk of its own for the data folder, whose slot file can also be made unchangeable.
class SlotDisk : public MemoryDisk {
public:
    SlotDisk() : MemoryDisk("1m") {}
    SlotDisk(const SlotDisk&) = delete;
    SlotDisk& operator=(const SlotDisk&) = delete;
    ~SlotDisk() { SetImmutable(false); }

    // An unchangeable slot file cannot be replaced, not even by root.
    void MakeSlotUnchangeable() const { SetImmutable(true); }
    void MakeSlotChangeable() const { SetImmutable(false); }

private:
    void SetImmutable(bool aImmutable) const
    {
        const int lFile = open((GetPath() + "/SaveData00.dat").c_str(), O_RDONLY);
        int lFlags = 0;
        if (lFile >= 0 && ioctl(lFile, FS_IOC_GETFLAGS, &lFlags) == 0) {
            lFlags = aImmutable ? lFlags | FS_IMMUTABLE_FL : lFlags & ~FS_IMMUTABLE_FL;
            ioctl(lFile, FS_IOC_SETFLAGS, &lFlags);
        }
        if (lFile >= 0) {
            close(lFile);
        }
    }
};

struct Cause {
    const char* what;
    void (SlotDisk::*put)() const;
    void (SlotDisk::*clear)() const;
    const char* language;
    // What the player is told about it, and when saving works again.
    const char* told;
    const char* worksAgain;
    // What the settings, kept on the same disk, say of it when the world map writes them, if anything.
    const char* settingsTold = nullptr;
};

// A failure names the case, not the bytes of its record.
void PrintTo(const Cause& aCause, std::ostream* aOut)
{
    *aOut << aCause.what;
}

class SaveFailure : protected SlotDisk, public PlayTest, public testing::WithParamInterface<Cause> {
protected:
    SaveFailure() : PlayTest({.dataDir = GetPath(), .language = GetParam().language}) {}

    static int GoldInFile()
    {
        return PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(PlayerDataManager::LoadFile(0))
            .mObjectData.mGold;
    }
};

// The library and the way onto the world map save and then read the slot back: after a save that failed, what the
// player gained stays, and it is in the file once saving works again.
TEST_P(SaveFailure, KeepsWhatThePlayerGainedAndTellsWhenSavingStopsAndWhenItWorksAgain)
{
    // Mounting a memory disk takes root, as CI has.
    ASSERT_TRUE(IsMounted()) << "no memory disk could be mounted: that takes root";
    Step("new-game");
    (this->*GetParam().put)();
    Play("gold 5000\ntap CommonButtonControl.OpenLibrary");
    Play(Format("see \"{0}\"", GetParam().told));
    Step("agree");
    Play("expect top == Library\nexpect player.gold == 5100\nsee 5100");

    // Each save tries again, and the player has been told already.
    Play(
        "tap Library.OnClose\nuntil screens.length == 0 60\ntap CommonButtonControl.OpenLibrary\nuntil top == Library");
    Play("frames 60\nexpect screens.length == 1\ntap Library.OnClose\nuntil screens.length == 0 60");
    Play("hold Left\nuntil player.x < 11.4 300\nrelease Left\nawait Event 60\ntap Event");
    Step("read-box");
    if (GetParam().settingsTold) {
        Play(Format("see \"{0}\"", GetParam().settingsTold));
        Step("agree");
    }
    Play("await WorldMapInputBase.GotoTravelOrEnter\nexpect save.mObjectData.mGold == 5100");
    EXPECT_EQ(GoldInFile(), 100);

    (this->*GetParam().clear)();
    Play("tap WorldMapInputBase.GotoTravelOrEnter");
    Step("agree");
    Play("until scene == LandOfResistance");
    Play(Format("see \"{0}\"", GetParam().worksAgain));
    Step("agree");
    EXPECT_EQ(GoldInFile(), 5100);
    EXPECT_FALSE(PlayerDataManager::Instance().IsAheadOfFile());
    // The failures were logged as well.
    Log::ResetErrors();
    Play("restart\nuntil scene == TitleScene\nexpect save.mObjectData.mGold == 5100");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SaveFailure,
    testing::Values(Cause{"AFullDisk", &MemoryDisk::Fill, &MemoryDisk::Empty, "en", "the disk is full",
                          "The game saves again", "Your settings cannot be kept. The disk is full."},
                    Cause{"AnUnchangeableFile", &SlotDisk::MakeSlotUnchangeable, &SlotDisk::MakeSlotChangeable, "ko",
                          "쓰는 것이 허락되지 않습니다", "다시 저장됩니다"}),
    [](const testing::TestParamInfo<Cause>& aInfo) { return std::string(aInfo.param.what); });

} // namespace
} // namespace tumble
