/*
 * Checks the slot file from both ends: what SavePlayData writes, and what loading makes of files
 * that are damaged, edited, oversized or cut short. The fixture saves one known character before
 * each test, so memory and file agree at the start and hold 100 gold; a test then changes one side
 * and looks at the other. GoldInFile reads the file without touching the slot in memory, and
 * TakeErrors hands over the errors logged since it was last asked. Failing disks are staged with a
 * small memory disk and a file size limit, and broken-off saves with killed child processes.
 */
#include "core/CommonObjectUtility.h"
#include "data/items/ItemDataList.h"
#include "data/skills/SkillData.h"
#include "platform/base/Device.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "save/SaveRepair.h"
#include "support/BytesRead.h"
#include "support/Growth.h"
#include "support/MemoryDisk.h"
#include "support/Mutation.h"
#include "support/NodeValues.h"
#include "support/RunProgram.h"
#include "support/TablesTest.h"
#include "world/events/EventUtility.h"
#include "world/rules/FailureNotice.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tumble {

namespace {

class SaveFile : public TablesTest {
protected:
    // A farmer with a hoe in hand, three tonics, a hat on, a lit camp and one past life.
    SaveFile()
    {
        Slots().DefaultSetting();
        Slots().SetName("김돌쇠");
        for (const int lIndex : {1000, 1000, 1000, 525}) {
            Slot().AddItemUnit(lIndex, 3, 0);
        }
        // The first array names the items worn and the second the inventory rows they stand in.
        // The hoe is item 0 in row 0, the three tonics share row 1, and hat 525 follows in row 2.
        Slots().SetEquipmentItemIndexs({525, -1, 0, -1, -1, -1, -1, -1});
        Slots().SetEquipmentSlotNumbers({2, -1, 0, -1, -1, -1, -1, -1});
        Slots().SaveWayPoint("MainGameScene", 2);
        Slot().mEventProgressData.push_back({"Elder", 1, 2, 0, ""});
        const auto lPastLife = std::make_shared<LibraryData>();
        // The quotes need escaping in JSON, and 0.1 has no exact binary form, so both put the
        // round trip to the test.
        lPastLife->mName = "Pak \"Bok\"";
        lPastLife->mPassingTime = 0.1F;
        lPastLife->mEquipments.fill(-1);
        // The library is kept in EventUtility, and saving takes it over into the slot, so it has
        // to be set before the save.
        EventUtility::Instance().mListLibraryData = {lPastLife};
        Slots().SavePlayData();
    }

    static SaveData& Slot() { return Slots().GetCurrentSaveData(); }
    static std::string Json() { return PlayerDataManager::DataToJson(Slot()); }
    static std::string Path() { return PlayerDataManager::GetPath(0); }

    // What a process with a memory disk of its own, filled up after the first save, found: 0 when all went well.
    static constexpr int kNoDisk = 100;

    // Runs in a forked child, so that the moved data folder and the changed gold stay out of the
    // parent. The numbers 1 to 6 tell which step went wrong; kNoDisk lies apart from them, for the
    // case where no step could be tried.
    static int SaveOnAFullDisk()
    {
        const MemoryDisk lDisk("64k", Files::InDataDir("disk"));
        if (!lDisk.IsMounted()) {
            std::fprintf(stderr, "%s\n", lDisk.GetTrouble().c_str());
            return kNoDisk;
        }
        // From here on InDataDir leads onto the small disk, which is why the filler below takes up
        // the room that the slot's file needs.
        Device::Get().dataDir = lDisk.GetPath();
        Slots().SetGold(5000);
        Slots().SavePlayData();
        if (!Slots().IsExistSaveData() || TakeErrors() != 0) {
            return 1;
        }
        const int lFiller = open(Files::InDataDir("filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string lBlock(4096, 'x');
        // A partial write counts as progress, so the loop goes on until nothing more fits. A file
        // that could not be opened would end it too, which the check of errno tells apart.
        while (write(lFiller, lBlock.data(), lBlock.size()) > 0) {
        }
        if (errno != ENOSPC) {
            return 2;
        }
        Slots().SetGold(1);
        Slots().SavePlayData();
        if (TakeErrors() != 1 || HasDrafts()) {
            return 3;
        }
        if (GoldInFile() != 5000) {
            return 4;
        }
        // The slot in memory stays the player's, and the next save that works writes it.
        if (!Slots().LoadPlayData() || Slots().GetGold() != 1) {
            return 5;
        }
        close(lFiller);
        unlink(Files::InDataDir("filler").c_str());
        TakeErrors();
        Slots().SavePlayData();
        return TakeErrors() == 0 && GoldInFile() == 1 ? 0 : 6;
    }

    static bool HasDrafts()
    {
        return std::ranges::any_of(std::filesystem::directory_iterator(Device::Get().dataDir),
                                   [](const auto& aEntry) { return aEntry.path().extension() == ".tmp"; });
    }

    // What the slot's file holds, whatever the slot in memory holds.
    static int GoldInFile()
    {
        return PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(PlayerDataManager::LoadFile(0))
            .mObjectData.mGold;
    }

    static std::string RunOpenssl(const char* aMode, const std::string& aInput)
    {
        std::string lKey;
        // openssl takes the key as hex digits, two to a byte: 75 gives 4 and 11, so "4b". The byte
        // has to be unsigned, as a negative char would index in front of the digits.
        for (const unsigned char lByte : std::string_view(build::kSaveKey, 16)) {
            lKey += {"0123456789abcdef"[lByte / 16], "0123456789abcdef"[lByte % 16]};
        }
        const std::string lIn = Files::InDataDir("in");
        const std::string lOut = Files::InDataDir("out");
        Files::Write(lIn, aInput);
        const Ran lRan =
            RunProgram({"openssl", "enc", aMode, "-aes-128-ecb", "-a", "-A", "-K", lKey, "-in", lIn, "-out", lOut});
        EXPECT_TRUE(lRan.Succeeded()) << lRan.said;
        return Files::Read(lOut).value_or("");
    }
};

TEST_F(SaveFile, ASlotComesBackEqualAfterARestart)
{
    const std::string lSaved = Json();
    RestartGame();
    ASSERT_TRUE(Slots().LoadPlayData());
    EXPECT_EQ(Json(), lSaved);
    EXPECT_EQ(Slot().mLastSaveDateTime, "2026-05-01 12:00");
    EXPECT_EQ(Slots().LoadWayPoint("MainGameScene", 2), eCAMP_STATE::Burn);
    EXPECT_EQ(Slots().LoadWayPoint("MainGameScene", 1), eCAMP_STATE::No_Burn);
    EXPECT_EQ(EventUtility::Instance().mListLibraryData, Slot().mListLibraryData);
}

TEST_F(SaveFile, NothingIsSavedBeforeThereIsACharacter)
{
    Slots().DeleteSaveFile(0);
    // The restart also empties the slot in memory; without it the save would find the fixture's
    // character and write it.
    RestartGame();
    Slots().SavePlayData();
    EXPECT_FALSE(Slots().IsExistSaveData());
}

TEST_F(SaveFile, OpensslReadsOurFileAndWeReadItsOwn)
{
    const std::string lJson = RunOpenssl("-d", Files::Read(Path()).value());
    const Node lRecord = Node::ParseJson(lJson, "slot");
    std::string lFields;
    for (const Node::Entry& lEntry : lRecord.Entries()) {
        lFields += lEntry.key + " ";
    }
    // These names and their order are the file's format, odd spellings included: a renamed field
    // would no longer be found in slots saved under the old name.
    EXPECT_EQ(
        lFields,
        "mObjectData mWorldMapClearData mItemCount mListPlayerHavingItemIndex mListPlayerHavingItemEnchantType "
        "mListPlayerHavingItemEnchantLevel mListPlayerHavingSkillIndex mQuickSkillIndexs mSelectedQuickSkillSlotIndex "
        "mEquipmentItemIndexData mEquipmentItemSlotNumbers mListLibraryData mRealTimeSpwanObjectData "
        "mEventProgressData "
        "mWayPointData mWayPointName mLastLocalName mIsTutorialOpen mLastSaveDateTime mIsNewLife ");
    EXPECT_TRUE(Contains(lJson, R"("mWayPointData":[{"mFileName":"MainGameScene2","mState":2000}])"));

    Files::Write(Path(), RunOpenssl("-e", ReplaceAll(lJson, R"("mGold":100)", R"("mGold":777)")) + "\n");
    ASSERT_TRUE(Slots().LoadPlayData());
    EXPECT_EQ(Slots().GetGold(), 777);
}

TEST_F(SaveFile, AFileThatCannotBeDecodedIsKeptAsideAndCountsAsNone)
{
    const std::string lGood = Files::Read(Path()).value();
    // The first four are damaged as files. The others decrypt well and fail later: unfinished
    // JSON, a null in place of the record, a number where a list belongs, and brackets nested
    // 200000 deep, which must be refused before recursion runs out of stack.
    const std::vector<std::string> lBroken{
        "",
        "not a save at all",
        lGood.substr(0, lGood.size() / 2),
        lGood.substr(0, 64),
        PlayerDataManager::Encrypt(R"({"mObjectData":)"),
        PlayerDataManager::Encrypt("null"),
        PlayerDataManager::Encrypt(R"({"mListLibraryData":7})"),
        PlayerDataManager::Encrypt(std::string(200000, '[') + std::string(200000, ']')),
    };
    const std::string lBefore = Json();
    for (const std::string& lText : lBroken) {
        Files::Write(Path(), lText);
        EXPECT_FALSE(Slots().LoadPlayData());
        EXPECT_FALSE(Slots().IsExistSaveData());
        EXPECT_EQ(TakeErrors(), 1);
        EXPECT_EQ(Json(), lBefore);
    }
    // The files set aside are numbered from 1 in the order of the failures, eight so far, so the
    // two large ones below become 9 and 10.
    for (std::size_t i = 0; i < lBroken.size(); ++i) {
        EXPECT_EQ(Files::Read(Format("{0}.unreadable-{1}", Path(), i + 1)), lBroken[i]);
    }

    // Files larger than any save, of zeros that take no room on the disk: one just larger, and one so large that it is
    // refused once the reader has read a little more than a save can be: one read of up to 64 KiB, and a few KiB for
    // what else the process reads meanwhile, such as the count itself.
    std::size_t lAside = lBroken.size();
    for (const std::size_t lLarge : {Files::kMostBytes + 1, Files::kMostBytes * 4}) {
        SCOPED_TRACE(lLarge);
        Files::Write(Path(), "");
        ASSERT_EQ(truncate(Path().c_str(), off_t(lLarge)), 0);
        const long long lBefore = BytesReadSoFar();
        EXPECT_FALSE(Slots().LoadPlayData());
        EXPECT_LE(BytesReadSoFar() - lBefore, Files::kMostBytes + (68 << 10));
        EXPECT_EQ(TakeErrors(), 1);
        struct stat lStatus {};
        ASSERT_EQ(stat(Format("{0}.unreadable-{1}", Path(), ++lAside).c_str(), &lStatus), 0);
        EXPECT_EQ(std::size_t(lStatus.st_size), lLarge);
    }
}

TEST_F(SaveFile, ImpossibleValuesAreRepairedOnLoading)
{
    const SaveData lSave = PlayerDataManager::JsonToData(R"({
        "mObjectData": {"mLevel": 3, "mGold": -5, "mHp": 900, "mMaxHp": 100, "mGender": 7, "mHairColor": 99, "mSkinColor": -2},
        "mWorldMapClearData": [1, 0, 1, 1],
        "mListPlayerHavingItemIndex": [0, 1000, 4242, 1000, 526],
        "mListPlayerHavingItemEnchantType": [9, 2],
        "mListPlayerHavingItemEnchantLevel": [50, 0, 0, 0, 0, 0, 0],
        "mListPlayerHavingSkillIndex": [0, 999], "mQuickSkillIndexs": [999, 0], "mSelectedQuickSkillSlotIndex": 8,
        "mEquipmentItemSlotNumbers": [1, 40, 0, 2],
        "mListLibraryData": [{"mGender": -1, "mResultFame": -9, "mEquipments": [1000, -1, 6]}],
        "mWayPointData": [{"mState": 5}], "aFieldOfTheFuture": 1})");
    const ObjectData& lStats = lSave.mObjectData;
    // The gold is raised to 0, the health cut to mMaxHp, and the endurance, which the record
    // lacks, set to 1.
    EXPECT_EQ(std::tuple(lStats.mGold, lStats.mHp, lStats.mEndurance), std::tuple(0, 100, 1));
    EXPECT_EQ(std::tuple(lStats.mGender, lStats.mHairColor, lStats.mSkinColor), std::tuple(1, 19, 0));
    // Both enchant lists are brought to the length of the five units: the short one is filled up
    // with 3, the long one is cut. Values too large are lowered, 9 to 3 and 50 to 10.
    EXPECT_EQ(lSave.mListPlayerHavingItemEnchantType, (std::vector{3, 2, 3, 3, 3}));
    EXPECT_EQ(lSave.mListPlayerHavingItemEnchantLevel, (std::vector{10, 0, 0, 0, 0}));
    // Rows are counted from the items: 0 is row 0, the two units of 1000 share row 1, the unknown
    // 4242 takes none, and 526 is row 2. So 1 points at a tonic, which cannot be worn, and 40 at
    // nothing, and both become -1. The item numbers in the next line follow from the rows, as the
    // record has none.
    EXPECT_EQ(lSave.mEquipmentItemSlotNumbers, (EquipmentNumbers{-1, -1, 0, 2, -1, -1, -1, -1}));
    EXPECT_EQ(lSave.mEquipmentItemIndexData, (EquipmentNumbers{-1, -1, 0, 526, -1, -1, -1, -1}));
    EXPECT_EQ(lSave.mListPlayerHavingSkillIndex, std::vector{0});
    // An unknown skill leaves a -1 in its quick slot, so that the one after it keeps its place;
    // the selection of 8 is brought back to the last of the two.
    EXPECT_EQ(lSave.mQuickSkillIndexs, (std::vector{-1, 0}));
    EXPECT_EQ(lSave.mSelectedQuickSkillSlotIndex, 1);
    EXPECT_EQ(lSave.mListLibraryData.at(0)->mEquipments, (EquipmentNumbers{-1, -1, 6, -1, -1, -1, -1, -1}));
    EXPECT_EQ(lSave.mListLibraryData.at(0)->GetSpawnObjectString(), "Farmer_Reborn");
    EXPECT_EQ(lSave.mWayPointData.at(0).mState, eCAMP_STATE::No_Burn);
    // A file from before the flag is in the middle of a life.
    EXPECT_FALSE(lSave.mIsNewLife);
}

// Such a slot is no play's, but an edit's, a damaged disk's or another version's: what it holds is played on.
TEST_F(SaveFile, ASlotWithoutACharacterKeepsAllItHoldsWithALevel1Character)
{
    Slots().SetGold(777);
    Slots().SavePlayData();
    const Node lSaved = Node::ParseJson(Json(), "slot");
    const std::vector<int> lUnits = Slot().mListPlayerHavingItemIndex;
    // Changes a copy of the character and puts it into a copy of the record, so lSaved stays whole
    // for the next case.
    const auto lWithStats = [&](const std::function<void(Node&)>& aChange) {
        Node lStats = lSaved["mObjectData"];
        aChange(lStats);
        Node lRecord = lSaved;
        lRecord.Set("mObjectData", lStats);
        return PlayerDataManager::Encrypt(lRecord.ToJson());
    };
    Node lWithoutStats = lSaved;
    lWithoutStats.Remove("mObjectData");
    // The last number is the gold expected: 777 where the character's other values survive, 0
    // where the character itself is missing and a new one takes its place.
    const std::tuple<const char*, std::string, int> lCases[] = {
        {"no level", lWithStats([](Node& aStats) { aStats.Remove("mLevel"); }), 777},
        {"a level of null", lWithStats([](Node& aStats) { aStats.Set("mLevel", Node()); }), 777},
        {"level 0", lWithStats([](Node& aStats) { aStats.Set("mLevel", Node::Integer(0)); }), 777},
        {"level -3", lWithStats([](Node& aStats) { aStats.Set("mLevel", Node::Integer(-3)); }), 777},
        {"no character", PlayerDataManager::Encrypt(lWithoutStats.ToJson()), 0},
        {"a character of null", lWithStats([](Node& aStats) { aStats = Node(); }), 0},
    };
    for (const auto& [lWhat, lFile, lGold] : lCases) {
        SCOPED_TRACE(lWhat);
        Files::Write(Path(), lFile);
        RestartGame();
        Slots().InGamePlayDataInit();
        const ObjectData& lStats = Slot().mObjectData;
        EXPECT_EQ(std::tuple(lStats.mLevel, lStats.mGold), std::tuple(1, lGold));
        EXPECT_GE(std::min({lStats.mHealth, lStats.mEndurance, lStats.mStrength, lStats.mNextLevelExp}), 1);
        EXPECT_EQ(Slot().mListPlayerHavingItemIndex, lUnits);
        EXPECT_EQ(EventUtility::Instance().mListLibraryData.size(), 1U);
        EXPECT_EQ(Slots().LoadWayPoint("MainGameScene", 2), eCAMP_STATE::Burn);
    }

    RestartGame();
    Slots().DefaultSetting();
    // Case 2, level 0, comes in this time as a cloud copy: the call stores the text as the slot's
    // file, and LoadPlayData then has to accept it like a local one.
    Slots().SetDecryptedJsonStringToCurrnetSaveData(std::get<1>(lCases[2]));
    ASSERT_TRUE(Slots().LoadPlayData()) << "a cloud copy of level 0";
    EXPECT_EQ(std::tuple(Slots().GetLevel(), Slots().GetGold(), Slot().mListPlayerHavingItemIndex),
              std::tuple(1, 777, lUnits));
}

// Play refuses a run with 40 records in the library and a resurrection with 10 reborn; an item is capped too.
TEST_F(SaveFile, ListsThatPlayKeepsShortAreCutToItsLengthsOnLoading)
{
    constexpr int kMany = 20000;
    LibraryList lRecords;
    for (int i = 0; i < kMany / 10; ++i) {
        lRecords.push_back(std::make_shared<LibraryData>());
        lRecords.back()->mIndex = i;
    }
    EventUtility::Instance().mListLibraryData = lRecords;
    CommonObjectUtility::Instance().mRealTimeSpwanObjectData = lRecords;
    Slot().ClearItems();
    for (const auto& [lIndex, lUnits] : {std::pair(1000, kMany), std::pair(0, 150), std::pair(525, 1)}) {
        for (int i = 0; i < lUnits; ++i) {
            Slot().AddItemUnit(lIndex, 3, 0);
        }
    }
    // The hat is the 152nd row, behind a stack and 150 hoes.
    Slots().SetEquipmentSlotNumbers({151, -1, 1, -1, -1, -1, -1, -1});
    Slots().SavePlayData();

    RestartGame();
    ASSERT_TRUE(Slots().LoadPlayData());
    const std::vector<int> lRows = Slot().GetInventoryRows();
    EXPECT_EQ(std::ranges::count(Slot().mListPlayerHavingItemIndex, 1000), 9999);
    EXPECT_EQ(std::ranges::count(lRows, 0), 99);
    EXPECT_EQ(Slot().mListPlayerHavingItemEnchantType.size(), Slot().mListPlayerHavingItemIndex.size());
    // Before, the hat was in row 151. Cutting the hoes from 150 to 99 leaves the stack in row 0
    // and the hoes in 1 to 99, so the hat moves to row 100 and the stored row has to move with it.
    EXPECT_EQ(Slot().mEquipmentItemSlotNumbers, (EquipmentNumbers{100, -1, 1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Slot().mEquipmentItemIndexData, (EquipmentNumbers{525, -1, 0, -1, -1, -1, -1, -1}));
    // Loading makes new records, so the lists are compared by mIndex and not by pointer.
    const auto lIndexes = [](const LibraryList& aRecords) {
        std::vector<int> lFound;
        for (const std::shared_ptr<LibraryData>& lRecord : aRecords) {
            lFound.push_back(lRecord->mIndex);
        }
        return lFound;
    };
    EXPECT_EQ(lIndexes(EventUtility::Instance().mListLibraryData), lIndexes({lRecords.begin(), lRecords.begin() + 40}));
    EXPECT_EQ(lIndexes(CommonObjectUtility::Instance().mRealTimeSpwanObjectData),
              lIndexes({lRecords.begin(), lRecords.begin() + 10}));
}

// Values at every depth.
std::size_t CountValues(const Node& aNode)
{
    return SumOverValues(aNode, [](const Node&) { return std::size_t(1); });
}

// An edited slot may hold any number of anything, and under any key. Of each list no more is built than play holds,
// of a key that the game does not read nothing, and the slot saved afterwards loads again.
TEST_F(SaveFile, EveryListOfAnEditedSlotIsBuiltOnlyAsFarAsPlayHoldsIt)
{
    constexpr int kMany = 200000;
    struct Case {
        const char* key;
        const char* item;
        // The most values that the list may add to what is built, and the length it has in the slot then.
        std::size_t mostBuilt;
        std::function<std::size_t(const SaveData&)> length;
        std::size_t expected;
    };
    const std::size_t lSkills = SkillData::Instance().GetSkillData().size();
    // mostBuilt counts the list itself and what is in it. 3001 is 1000 records of three values,
    // the record, its name and its index or state, plus the list; mGhost adds nothing. A past life
    // comes to 11: the record, the name, the inner list and eight of its numbers. The expected
    // length can be lower, as repeated entries merge into one afterwards.
    const std::vector<Case> lCases{
        {"mListPlayerHavingSkillIndex", "0", lSkills + 1,
         [](const SaveData& aSlot) { return aSlot.mListPlayerHavingSkillIndex.size(); }, 1},
        {"mQuickSkillIndexs", "0", lSkills + 1, [](const SaveData& aSlot) { return aSlot.mQuickSkillIndexs.size(); },
         1},
        {"mWorldMapClearData", "1", 3,
         [](const SaveData& aSlot) { return std::size_t(std::ranges::count(aSlot.mWorldMapClearData, 1)); }, 2},
        {"mEquipmentItemSlotNumbers", "-1", 9,
         [](const SaveData& aSlot) { return std::size_t(std::ranges::count(aSlot.mEquipmentItemSlotNumbers, -1)); }, 8},
        {"mEventProgressData", R"({"mFileName":"Elder","mIndex":1,"mGhost":[1,2]})", 3001,
         [](const SaveData& aSlot) { return aSlot.mEventProgressData.size(); }, 1},
        {"mWayPointData", R"({"mFileName":"MainGameScene2","mState":2000})", 3001,
         [](const SaveData& aSlot) { return aSlot.mWayPointData.size(); }, 1},
        {"mListLibraryData", R"({"mName":"Pak","mEquipments":[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]})", 40 * 11 + 1,
         [](const SaveData& aSlot) { return aSlot.mListLibraryData.size(); }, 40},
        {"mRealTimeSpwanObjectData", "{}", 11,
         [](const SaveData& aSlot) { return aSlot.mRealTimeSpwanObjectData.size(); }, 10},
        {"mListPlayerHavingItemIndex", "0", 100001,
         [](const SaveData& aSlot) { return aSlot.mListPlayerHavingItemIndex.size(); }, 99},
        {"mGhosts", "[0]", 0, [](const SaveData&) { return std::size_t(0); }, 0},
    };
    const Node::Shape lShape = ShapeOfASlot();
    // The brace is left open so that a list can be added; closed, it gives the count that the
    // list's own values are measured against.
    const std::string lBase = R"({"mObjectData":{"mLevel":1,"mHealth":10,"mEndurance":10,"mName":"Kim"})";
    const std::size_t lBaseValues = CountValues(Node::ParseJson(lBase + "}", "slot", &lShape));
    for (const Case& lCase : lCases) {
        std::string lJson = lBase + ",\"" + lCase.key + "\":[";
        for (int i = 0; i < kMany; ++i) {
            lJson.append(i == 0 ? "" : ",").append(lCase.item);
        }
        lJson += "]}";
        EXPECT_LE(CountValues(Node::ParseJson(lJson, "slot", &lShape)), lBaseValues + lCase.mostBuilt) << lCase.key;
        const SaveData lSlot = PlayerDataManager::JsonToData(lJson);
        EXPECT_EQ(lCase.length(lSlot), lCase.expected) << lCase.key;
        const std::string lSaved = PlayerDataManager::DataToJson(lSlot);
        // A slot that was repaired once must need no further repair, or it would change again on
        // the next load.
        EXPECT_EQ(PlayerDataManager::DataToJson(PlayerDataManager::JsonToData(lSaved)), lSaved) << lCase.key;
    }
    const std::string lNested = lBase + R"(,"mListPlayerHavingSkillIndex":[[)" + std::string(2 * kMany, '0') + "]]}";
    EXPECT_THROW(PlayerDataManager::JsonToData(lNested), ContentError) << "a list of lists is no list of skills";
}

// A slot that would be refused when it is read is not written, and the file and the cloud copy keep what they had.
TEST_F(SaveFile, ASlotLargerThanTheGameReadsIsNotWrittenAndThePlayerIsTold)
{
    Slots().SetGold(777);
    Slots().SavePlayData();
    ASSERT_EQ(TakeErrors(), 0);
    // Base64 makes four characters of three bytes, so this name alone fills kMostBytes once
    // encrypted, and the rest of the slot takes it over the limit. The plain text would still have
    // fit.
    Slots().SetName(std::string(Files::kMostBytes * 3 / 4, 'K'));
    Slots().SetGold(1);
    Slots().SavePlayData();
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(GoldInFile(), 777);
    EXPECT_TRUE(Slots().IsAheadOfFile());
    EXPECT_FALSE(HasDrafts());
    EXPECT_THROW(Slots().GetEncryptedJsonString(), Files::TooLarge);
    const FailureNotice lNotice({.failed = "failed", .tooLarge = "too large"});
    EXPECT_EQ(lNotice.GetReasonKey(Files::TooLarge("")), "too large");
    // Quitting tries once more, and the question before it names the same cause.
    EXPECT_EQ(Slots().SaveBeforeQuit(), "Quit_TooLarge");
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(GoldInFile(), 777);

    Slots().SetName("김돌쇠");
    Slots().SavePlayData();
    EXPECT_EQ(GoldInFile(), 1);
    EXPECT_FALSE(Slots().IsAheadOfFile());
}

TEST_F(SaveFile, WhateverDecodesCanBeSavedAndReadBackUnchanged)
{
    // Pieces at the edges of the format: numbers too large for an int or a float, an escaped zero
    // character, loose punctuation.
    const std::vector<std::string> lPieces{"-",  "9",  "99999999999", "1e39", ".5",      "null",
                                           "[]", "{}", ",",           "\"",   "\\u0000", "="};
    const std::string lJson = Json();
    const std::string lFile = Slots().GetEncryptedJsonString();
    int lDecoded = 0;
    for (int i = 0; i < 6000; ++i) {
        // One in four damages the encrypted text; the others damage the JSON and encrypt it
        // afterwards, since otherwise few would get past decryption to the repair.
        const std::string lText =
            i % 4 == 0 ? Mutate(lFile, lPieces) : PlayerDataManager::Encrypt(Mutate(lJson, lPieces));
        try {
            Slot() = PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(lText);
        } catch (const ContentError&) {
            continue;
        }
        ++lDecoded;
        ASSERT_EQ(PlayerDataManager::DataToJson(PlayerDataManager::JsonToData(Json())), Json());
    }
    // Without this the test would pass even if every text were refused.
    EXPECT_GT(lDecoded, 200);
}

TEST_F(SaveFile, AFullDiskLeavesTheOldFileAndIsReported)
{
    rlimit lLimit{};
    getrlimit(RLIMIT_FSIZE, &lLimit);
    // Files can grow to 100 bytes, less than a slot takes. The hard limit stays as it was, since
    // lowering it could not be undone without privileges.
    const rlimit lFull{100, lLimit.rlim_max};
    // A write past the limit sends SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error that the save can handle.
    const auto lHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &lFull);

    Slots().SetGold(5000);
    Slots().SavePlayData();
    const std::string lCloudCopy = Slots().GetEncryptedJsonString();
    // The copy holds 5000 gold and memory 1, so the check on memory below shows whether the failed
    // import changed the slot.
    Slots().SetGold(1);
    EXPECT_ANY_THROW(Slots().SetDecryptedJsonStringToCurrnetSaveData(lCloudCopy));

    // The limit goes back before the checks, so that their reports are not cut off by it.
    setrlimit(RLIMIT_FSIZE, &lLimit);
    std::signal(SIGXFSZ, lHandler);
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(Slots().GetGold(), 1);
    EXPECT_EQ(GoldInFile(), 100);
    EXPECT_FALSE(HasDrafts());
}

TEST_F(SaveFile, ADiskWithNoRoomLeftKeepsTheOldSlot)
{
    const pid_t lChild = fork();
    ASSERT_GE(lChild, 0);
    if (lChild == 0) {
        // _exit leaves out the exit handlers that the child inherited from the test program.
        _exit(SaveOnAFullDisk());
    }
    int lStatus = 0;
    waitpid(lChild, &lStatus, 0);
    ASSERT_TRUE(WIFEXITED(lStatus));
    EXPECT_NE(WEXITSTATUS(lStatus), kNoDisk) << "no memory disk could be mounted, for the reason told above";
    EXPECT_EQ(WEXITSTATUS(lStatus), 0);
}

TEST_F(SaveFile, BeingKilledWhileSavingLeavesAWholeSlot)
{
    // Gold and experience start equal and grow together, so a slot that mixed an old save with a
    // new one would show them apart.
    Slots().SetExp(Slots().GetGold());
    Slots().SavePlayData();
    // Runs 200 rounds, and on from there until the gold has left 100, so that at least one save
    // got through.
    for (int i = 0; i < 200 || Slots().GetGold() == 100; ++i) {
        const int lGoldBefore = Slots().GetGold();
        const pid_t lSaver = fork();
        ASSERT_GE(lSaver, 0);
        if (lSaver == 0) {
            for (;;) {
                Slots().SetAddGold(1);
                Slots().SetAddExp(1);
                Slots().SavePlayData();
            }
        }
        // Up to 8 milliseconds, so the kill lands at different points of a save.
        usleep(useconds_t(Random::Range(0, 8000)));
        kill(lSaver, SIGKILL);
        waitpid(lSaver, nullptr, 0);

        ASSERT_TRUE(Slots().LoadPlayData());
        // The last save may or may not have got through, but the gold cannot fall below what the
        // round began with.
        ASSERT_GE(Slots().GetGold(), lGoldBefore);
        ASSERT_EQ(Slots().GetGold(), Slots().GetExp());
    }
    // The next game to take the folder clears the drafts that killed saves left, such as this one.
    Files::Write(Path() + ".4194304-1.tmp", "half a sa");
    RestartGame();
    ASSERT_TRUE(Slots().LoadPlayData());
    Slots().SavePlayData();
    EXPECT_FALSE(HasDrafts());
}

TEST_F(SaveFile, EverydayClothesAreFoundByRowAlsoBehindAStack)
{
    // Rows 0 to 2 hold the fixture's hoe, tonics and hat. 550 takes row 3, the tonic joins row 1,
    // 551 takes row 4 and the second 550 row 5. Of the two 550s the later row is chosen, hence 5
    // and not 3.
    for (const int lIndex : {550, 1000, 551, 550}) {
        Slot().AddItemUnit(lIndex, 3, 0);
    }
    EXPECT_EQ(Slots().GetDefaultEquipmentSlotNumbers(eGENDER::FEMALE), (EquipmentNumbers{5, -1, 0, 4, -1, -1, -1, -1}));
}

// An edited file may hold any number of units, and the rows are counted at every load. Eight times the units, each
// hat a row of its own and the tonics all one stack, take some eight times the work; were each tonic to search the
// rows before it, they would take some 64 times.
TEST_F(SaveFile, AnyNumberOfUnitsIsSortedIntoRowsInProportionToTheirNumber)
{
    constexpr int kUnits = 4000;
    const auto lSort = [&](int aUnits) {
        Slot().ClearItems();
        for (const int lIndex : {525, 1000}) {
            for (int i = 0; i < aUnits; ++i) {
                Slot().AddItemUnit(lIndex, 3, 0);
            }
        }
        const std::vector<int> lRows = Slot().GetInventoryRows();
        EXPECT_EQ(lRows.size(), aUnits + 1);
        EXPECT_EQ(lRows.back(), 1000);
    };
    // 24 is three times the 8 of proportional work, which leaves room for uneven timing, and still
    // far from the 64 of a search.
    EXPECT_LT(GrowthOf(lSort, kUnits, 8 * kUnits), 24);
}

TEST_F(SaveFile, StacksAreSavedUnitByUnitAndBlanksNotAtAll)
{
    const std::shared_ptr<ItemBase> lTonics = ItemDataList::Instance().IndexToItem(1000)->CreateItem();
    lTonics->SetValue(3);
    Slot().SetItemsData({lTonics, std::make_shared<ItemBase>()});
    EXPECT_EQ(Slot().mListPlayerHavingItemIndex, (std::vector{1000, 1000, 1000}));
    EXPECT_EQ(Slot().mListPlayerHavingItemEnchantType, (std::vector{3, 3, 3}));
}

TEST_F(SaveFile, SumsStopAtTheirLimits)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    Slots().SetAddGold(kMost);
    Slots().SetAddExp(kMost);
    // The first sum has brought the experience up to the limit, so this one would overflow an int.
    Slots().SetAddExp(kMost);
    Slots().SetAddMP(kMost);
    Slots().SetHP(-4);
    EXPECT_EQ(std::tuple(Slots().GetGold(), Slots().GetExp(), Slots().GetMP(), Slots().GetHP()),
              std::tuple(kMost, kMost, 100, 0));
}

} // namespace

} // namespace tumble
