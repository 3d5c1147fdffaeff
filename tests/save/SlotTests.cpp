/*
 * Exercises a save slot from its default values through to reading back the largest one allowed.
 * Early tests seed the current record directly or through the setters of Slots(), call one step of
 * saving or loading, and compare the record or the scene objects afterwards. EventUtility and
 * CommonObjectUtility are singletons that carry journals, talking objects and the current ball
 * into those steps, so a test fills them before it saves. Later tests build a SaveData of their
 * own and pass it through DataToJson and JsonToData to check length limits. The last measures
 * memory in forked children, so that each reading starts from a fresh process.
 */
#include "combat/ball/BallObject.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "platform/base/Device.h"
#include "platform/base/Strings.h"
#include "platform/online/ServicesFile.h"
#include "platform/storage/Files.h"
#include "save/SaveRepair.h"

#include "support/NodeValues.h"
#include "support/TablesTest.h"
#include "world/events/EventObject.h"
#include "world/events/EventUtility.h"
#include <atomic>
#include <sys/resource.h>
#include <sys/wait.h>

namespace tumble {

namespace {

class Slot : public TablesTest {
protected:
    // Returns a reference into the slot, so a test can plant data that the next call on Slots()
    // works on, and then see what that call changed.
    static SaveData& Record() { return Slots().GetCurrentSaveData(); }

    // A talking object of this scene, already part way through its script.
    static Ref<EventObject> Talker(const std::string& aFileName, int aBox, int aLine, const char* aTag = "Untagged")
    {
        const Ref<EventObject> lObject =
            Make("{tag: " + std::string(aTag) + ", EventObject: {m_strFileName: " + aFileName + "}}")
                ->GetComponent<EventObject>();
        lObject->m_nTalkBoxindex = aBox;
        lObject->m_nIndex = aLine;
        // Slots() is never handed the object by a test. Listing it in this singleton puts it among
        // the event objects of the scene, with its script position already set.
        EventUtility::Instance().mListEventObjectBase.push_back(lObject);
        return lObject;
    }
};

TEST_F(Slot, ANewRecordAndANewGameStartAsTheyShould)
{
    // A plain SaveData has not been through DefaultSetting, so its equipment arrays hold 0 here,
    // while a new game further down expects -1 in each of the eight places.
    const std::string lJson = PlayerDataManager::DataToJson(SaveData());
    // Each part is one unbroken run of JSON, which pins the order of neighbouring fields as well
    // as their values. A field added between two of these fails the search, and the closing brace
    // in the last part requires mIsNewLife to end its object.
    for (const char* lPart :
         {R"("mWorldMapClearData":[0,0],"mItemCount":0,)",
          R"("mSelectedQuickSkillSlotIndex":-1,"mEquipmentItemIndexData":[0,0,0,0,0,0,0,0],)"
          R"("mEquipmentItemSlotNumbers":[0,0,0,0,0,0,0,0],)",
          R"("mWayPointName":"","mLastLocalName":"","mIsTutorialOpen":false,"mLastSaveDateTime":"",)"
          R"("mIsNewLife":false})"}) {
        EXPECT_NE(lJson.find(lPart), std::string::npos) << lPart << " in " << lJson;
    }

    // Set before the defaults on purpose: belief is expected to stay 7 while gold, level and the
    // other values return to those of a new game.
    Slots().SetBelief(7);
    Slots().DefaultSetting();
    const ObjectData& lStats = Record().mObjectData;
    EXPECT_FALSE(lStats.mName.empty());
    EXPECT_EQ(std::tuple(lStats.mGold, lStats.mLevel, lStats.mNextLevelExp, lStats.mBelief, lStats.mBreadStyle),
              std::tuple(100, 1, 100, 7, -1));
    EXPECT_EQ(std::tuple(lStats.mMaxHp, lStats.mHp, lStats.mMaxMp, lStats.mMaxStamina),
              std::tuple(100, 100, 100, 100.0F));
    // The item list and the enchant list run in parallel, so the one starting item, index 0, needs
    // exactly one enchant entry beside it.
    EXPECT_EQ(Record().mListPlayerHavingItemIndex, std::vector{0});
    EXPECT_EQ(Record().mListPlayerHavingItemEnchantType, std::vector{3});
    EXPECT_EQ(Record().mListPlayerHavingSkillIndex, std::vector{0});
    EXPECT_EQ(Record().mEquipmentItemIndexData, (EquipmentNumbers{-1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(Slots().IsWorldMapClear(eWORLD_LOCAL::LandOfResistance));
    EXPECT_FALSE(Slots().IsWorldMapClear(eWORLD_LOCAL::LegendaryNavalBase));
}

TEST_F(Slot, EachSetterKeepsItsOwnLimits)
{
    // The cases below depend on these maxima, which therefore have to be set before the loop runs.
    Slots().SetMaxHP(50);
    Slots().SetMaxMP(40);
    Slots().SetMaxStamina(30);
    // The cases share one record and run in order. Gold is 0 after the first, so spending 500 must
    // stay at 0. Stamina may be set to 45 over its maximum of 30, but adding 1 then brings it to
    // 30 and not 46, and taking 99 leaves 0. Experience has no lower limit and goes to -3.
    const std::tuple<const char*, std::function<void()>, std::function<float()>, float> lCases[] = {
        {"gold below 0", [] { Slots().SetGold(-5); }, [] { return Slots().GetGold(); }, 0},
        {"gold spent past 0", [] { Slots().SetAddGold(-500); }, [] { return Slots().GetGold(); }, 0},
        {"HP above its maximum", [] { Slots().SetHP(80); }, [] { return Slots().GetHP(); }, 50},
        {"MP added past its maximum", [] { Slots().SetAddMP(90); }, [] { return Slots().GetMP(); }, 40},
        {"stamina set above its maximum", [] { Slots().SetStamina(45); }, [] { return Slots().GetStamina(); }, 45},
        {"stamina added past its maximum", [] { Slots().SetAddStamina(1); }, [] { return Slots().GetStamina(); }, 30},
        {"stamina taken below 0", [] { Slots().SetAddStamina(-99); }, [] { return Slots().GetStamina(); }, 0},
        {"experience lost below 0", [] { Slots().SetAddExp(-3); }, [] { return Slots().GetExp(); }, -3},
    };
    for (const auto& [lWhat, lSet, lGet, lExpected] : lCases) {
        lSet();
        EXPECT_EQ(lGet(), lExpected) << lWhat;
    }
}

TEST_F(Slot, SavingWithoutAPlayerRefreshesOnlyTheSharedListsAndTheTime)
{
    Slots().DefaultSetting();
    Slots().SetGold(77);
    Record().mQuickSkillIndexs = {0};
    Record().mSelectedQuickSkillSlotIndex = 0;
    // One journal is put in both shared lists. The checks after saving compare pointers, so the
    // record has to hold this very object and not an equal copy.
    const auto lLife = std::make_shared<LibraryData>();
    EventUtility::Instance().mListLibraryData = {lLife};
    CommonObjectUtility::Instance().mRealTimeSpwanObjectData = {lLife};

    Slots().SavePlayData();
    EXPECT_EQ(Slots().GetGold(), 77);
    EXPECT_EQ(Record().mQuickSkillIndexs, std::vector{0});
    EXPECT_EQ(Record().mListLibraryData.at(0), lLife);
    EXPECT_EQ(Record().mRealTimeSpwanObjectData.at(0), lLife);
    // The expected time is a constant, so this relies on a clock that stands still; the test
    // itself does not set one.
    EXPECT_EQ(Record().mLastSaveDateTime, "2026-05-01 12:00");

    std::vector<std::shared_ptr<SkillBase>> lNoSkills;
    Record().SetSkillData(lNoSkills, 4, {});
    EXPECT_EQ(Record().mSelectedQuickSkillSlotIndex, 0) << "an empty quick slot list selects slot 0";
}

TEST_F(Slot, ANewCharacterWearsItsFirstRowsInSlotOrder)
{
    Slots().DefaultSetting();
    // Only -1 means an empty place; 0 is a valid row. The filled places are numbered in order, so
    // 525, 0, 526 and 529 receive 0, 1, 2 and 3, and the empty ones keep -1.
    Slots().InGamePlayDataSaveWithDefaultGame({525, -1, 0, 526, -1, -1, -1, 529});
    EXPECT_EQ(Record().mEquipmentItemSlotNumbers, (EquipmentNumbers{0, -1, 1, 2, -1, -1, -1, 3}));
    EXPECT_TRUE(Slots().IsExistSaveData());
}

TEST_F(Slot, TalkProgressKeepsWhatOtherScenesStored)
{
    // The fields are file name, talk box, line, flag and location. Ferryman has no object in this
    // scene, and Elder appears twice, so the test can tell which entry is loaded and which is
    // updated.
    Record().mEventProgressData = {{"Ferryman", 2, 1, 1, "Fortress"}, {"Elder", 0, 0, 0, ""}, {"Elder", 1, 3, 0, ""}};
    const Ref<EventObject> lElder = Talker("Elder", 0, 0);
    const Ref<EventObject> lBundle = Talker("Bundle", 0, 0, "Item");
    Slots().LoadEventData();
    EXPECT_EQ(std::pair(lElder->m_nTalkBoxindex, lElder->m_nIndex), std::pair(1, 3)) << "the later entry wins";
    EXPECT_TRUE(lBundle->GetEntity().IsActive());

    lElder->m_nTalkBoxindex = 4;
    lBundle->m_nFlag = 1;
    Slots().EventDataSave();
    Slots().EventTargetDataSave("Ferryman", 5, 6);
    std::vector<std::string> lEntries;
    for (const EventProgressData& lEntry : Record().mEventProgressData) {
        lEntries.push_back(
            Format("{0} {1} {2} {3}", lEntry.mFileName, lEntry.mTalkBoxindex, lEntry.mIndex, lEntry.mFlag));
    }
    // Saving updates the later Elder entry in place and leaves the earlier one alone. Bundle had
    // no entry, so it is appended at the end.
    EXPECT_EQ(lEntries, (std::vector<std::string>{"Ferryman 6 5 1", "Elder 0 0 0", "Elder 4 3 0", "Bundle 0 0 1"}));

    Slots().LoadEventData();
    EXPECT_FALSE(lBundle->GetEntity().IsActive()) << "a pickup that was taken stays away";
    // Resetting clears the progress of the live objects only; the four stored entries remain in
    // the record.
    Slots().ResetEventData();
    EXPECT_EQ(std::tuple(lElder->m_nTalkBoxindex, lElder->m_nIndex, lBundle->m_nFlag), std::tuple(0, 0, 0));
    EXPECT_EQ(Record().mEventProgressData.size(), 4U);
}

TEST_F(Slot, TheLastCampOfAPlaceIsTheOneUsedLastAndEachIsKeptOnce)
{
    // Three later entries must not be taken for a camp of MainGameScene: one ends in a letter, one
    // has two digits after the place, and one belongs to another place. That leaves
    // MainGameScene1, although it is first in the list.
    Record().mWayPointData = {{"MainGameScene1", eCAMP_STATE::Burn},
                              {"MainGameSceneX", eCAMP_STATE::Burn},
                              {"MainGameScene12", eCAMP_STATE::Burn},
                              {"LandOfResistance0", eCAMP_STATE::Burn}};
    EXPECT_EQ(Slots().FindLastCamp("MainGameScene"), "MainGameScene1");
    EXPECT_EQ(Slots().FindLastCamp("LegendaryNavalBase"), "");

    Slots().SaveWayPoint("MainGameScene", 0);
    // Camp 1 is already in the list from above. Using it again has to make it the latest without
    // adding a second entry, which the count below checks.
    Slots().SaveWayPoint("MainGameScene", 1);
    EXPECT_EQ(Slots().FindLastCamp("MainGameScene"), "MainGameScene1");
    EXPECT_EQ(std::ranges::count(Record().mWayPointData, "MainGameScene1", &WayPointData::mFileName), 1);
    Slots().SaveWayPoint("MainGameScene", 0);
    EXPECT_EQ(Slots().FindLastCamp("MainGameScene"), "MainGameScene0");

    // A camp whose last entry is not lit is passed over.
    Record().mWayPointData.push_back({"MainGameScene0", eCAMP_STATE::No_Burn});
    // MainGameScene0 still has an older lit entry, but its last entry decides for the whole camp,
    // so the search goes on to MainGameScene1.
    EXPECT_EQ(Slots().FindLastCamp("MainGameScene"), "MainGameScene1");
}

std::string Repeated(std::string_view aPiece, std::size_t aTimes)
{
    std::string lText;
    // Reserving the full size up front avoids repeated regrowth, as the results run to hundreds of
    // thousands of bytes.
    lText.reserve(aPiece.size() * aTimes);
    for (std::size_t i = 0; i < aTimes; ++i) {
        lText += aPiece;
    }
    return lText;
}

// Counts the bytes of text values, not letters; values of other kinds add nothing.
std::size_t TextBytes(const Node& aNode)
{
    return SumOverValues(aNode, [](const Node& aValue) {
        return aValue.GetKind() == Node::Kind::Text ? aValue.AsText().size() : std::size_t(0);
    });
}

// An edited slot may hold texts of any length. Each is cut while it is read to what play writes: a name to the
// letters that a name field takes, a journal to the results that a record keeps, a key to what a file name holds,
// and never within a letter of any width.
TEST_F(Slot, EveryTextOfAnEditedSlotIsCutToWhatPlayWrites)
{
    const std::string lResult = "Farmer+Kim+-+Result_Kill|";
    // These letters take 1, 2, 3 and 4 bytes in UTF-8, so a cut at a fixed byte count would split
    // some of them.
    for (const std::string_view lLetter : {"W", "é", "뷁", "😀"}) {
        SCOPED_TRACE(lLetter);
        const std::string lLong = Repeated(lLetter, 200000);
        SaveData lSlot;
        lSlot.mObjectData.mLevel = 1;
        for (std::string* lText : {&lSlot.mObjectData.mName, &lSlot.mObjectData.mNameKey, &lSlot.mWayPointName,
                                   &lSlot.mLastLocalName, &lSlot.mLastSaveDateTime}) {
            *lText = lLong;
        }
        for (LibraryList* lRecords : {&lSlot.mListLibraryData, &lSlot.mRealTimeSpwanObjectData}) {
            lRecords->push_back(std::make_shared<LibraryData>());
            lRecords->back()->mName = lLong;
            // About twice the bytes that a journal may hold, rounded down to whole results of 25
            // bytes each.
            lRecords->back()->mContents = Repeated(lResult, 2 * LibraryData::kMostContentBytes / lResult.size());
        }
        lSlot.mEventProgressData.push_back({.mFileName = lLong, .mLocationKey = lLong});
        lSlot.mWayPointData.push_back({.mFileName = lLong});
        const std::string lJson = PlayerDataManager::DataToJson(lSlot);

        // Parsing with the shape applies the limits while the nodes are being built. The sum below
        // would exceed its bound if long texts were first stored whole and shortened afterwards:
        // it allows two full journals plus 8192 bytes for every name and key together.
        const Node::Shape lShape = ShapeOfASlot();
        EXPECT_LT(TextBytes(Node::ParseJson(lJson, "slot", &lShape)), 2 * LibraryData::kMostContentBytes + 8192)
            << "no text is built longer than play writes it";
        const SaveData lRead = PlayerDataManager::JsonToData(lJson);
        // Names are limited in letters and not in bytes, so a name of 4-byte letters keeps as many
        // letters as one of plain ones.
        const std::string lName = Repeated(lLetter, GlobalStatic::MAX_NAME_LETTERS);
        EXPECT_EQ(lRead.mObjectData.mName, lName);
        for (const LibraryList* lRecords : {&lRead.mListLibraryData, &lRead.mRealTimeSpwanObjectData}) {
            ASSERT_EQ(lRecords->size(), 1U);
            EXPECT_EQ(lRecords->front()->mName, lName);
            // Comparing inside EXPECT_TRUE keeps these long texts out of the failure message.
            EXPECT_TRUE(lRecords->front()->mContents == Repeated(lResult, LibraryData::kMostResults))
                << "the first results, each whole";
        }
        for (const std::string* lKey :
             {&lRead.mObjectData.mNameKey, &lRead.mWayPointName, &lRead.mLastLocalName,
              &lRead.mEventProgressData.at(0).mFileName, &lRead.mEventProgressData.at(0).mLocationKey,
              &lRead.mWayPointData.at(0).mFileName, &lRead.mLastSaveDateTime}) {
            EXPECT_GT(lKey->size(), 0U);
            // Keys are limited in bytes. With a 3-byte letter, 512 is not a multiple, so at most
            // 170 letters or 510 bytes can remain; the remainder check below catches a cut that
            // leaves part of a letter.
            EXPECT_LE(lKey->size(), 512U);
            EXPECT_TRUE(lLong.starts_with(*lKey) && (lKey->size() % lLetter.size()) == 0) << "cut within a letter";
        }
        // The date is held to the 16 bytes of a written time, tighter than the other keys.
        EXPECT_LE(lRead.mLastSaveDateTime.size(), std::string_view("2026-05-01 13:02").size());
        const std::string lSaved = PlayerDataManager::DataToJson(lRead);
        // Text that was already cut must pass a second read unchanged, or a slot would shrink a
        // little with every load and save.
        EXPECT_EQ(PlayerDataManager::DataToJson(PlayerDataManager::JsonToData(lSaved)), lSaved);
    }
}

// However many people a life struck, its record keeps what a slot is read back with.
TEST_F(Slot, AJournalKeepsNoMoreResultsThanASlotIsReadWith)
{
    const Ref<BallObject> lBall = Make("{BallObject: {}}")->GetComponent<BallObject>();
    // One result more than the limit, so that the generated journal has to drop exactly one.
    lBall->mListBallResults.resize(LibraryData::kMostResults + 1,
                                   {.mResultStringKey = "Result_Kill", .mName = "Kim", .mTitle = "Farmer"});
    // GetGenerateResultString takes no argument and works from the current ball, which must be set
    // first.
    EventUtility::Instance().mCurrentBallObject = lBall;
    SaveData lSlot;
    lSlot.mListLibraryData.push_back(std::make_shared<LibraryData>());
    lSlot.mListLibraryData[0]->mContents = EventUtility::Instance().GetGenerateResultString();
    // Each result ends with one bar, so counting bars counts results.
    EXPECT_EQ(std::ranges::count(lSlot.mListLibraryData[0]->mContents, '|'), LibraryData::kMostResults);
    const SaveData lRead = PlayerDataManager::JsonToData(PlayerDataManager::DataToJson(lSlot));
    EXPECT_TRUE(lRead.mListLibraryData.at(0)->mContents == lSlot.mListLibraryData[0]->mContents)
        << "the journal reads back as play wrote it";
}

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps what is freed for a while, so that the memory of the process stands for more than it
// holds. Under it the bytes held are counted instead, at every allocation and release.
extern "C" {
// Declared by hand with C linkage so that the names resolve to the sanitizer's own runtime; the
// signatures have to match it.
int __sanitizer_install_malloc_and_free_hooks(void (*aMalloc)(const volatile void*, std::size_t),
                                              void (*aFree)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* aBlock);
}

// Atomic because the hooks run on whichever thread allocates. The count is signed because blocks
// allocated before the hooks were installed are subtracted when freed, which can take it below 0.
std::atomic<long long> sHeld{0};
std::atomic<long long> sMostHeld{0};

void OnAllocation(const volatile void* /*aBlock*/, std::size_t aBytes)
{
    const long long lHeld = sHeld += static_cast<long long>(aBytes);
    // Raises the peak without a lock. When the exchange fails, lMost is reloaded with the current
    // peak, and the loop ends once that is at least lHeld, so a higher peak from another thread is
    // never overwritten.
    for (long long lMost = sMostHeld; lHeld > lMost && !sMostHeld.compare_exchange_weak(lMost, lHeld);) {
    }
}

void OnRelease(const volatile void* aBlock)
{
    // Freeing a null pointer is legal and may reach the hook, so null counts as 0 bytes.
    sHeld -= aBlock ? static_cast<long long>(__sanitizer_get_allocated_size(aBlock)) : 0;
}

// The hooks stay installed and the counters are not reset, so this has to run once per process, as
// it does in the child of PeakGrowthOf.
long long KiBGrownBy(const std::function<void()>& aRead)
{
    __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease);
    aRead();
    return sMostHeld >> 10;
}
#else
long long KiBGrownBy(const std::function<void()>& aRead)
{
    rusage lBefore{};
    getrusage(RUSAGE_SELF, &lBefore);
    aRead();
    rusage lAfter{};
    getrusage(RUSAGE_SELF, &lAfter);
    // ru_maxrss is a high-water mark, in KiB on Linux, and never falls. The difference is
    // therefore only what aRead added beyond the earlier peak.
    return lAfter.ru_maxrss - lBefore.ru_maxrss;
}
#endif

// The most that the memory of this process grows while aRead runs in a child of it, in MiB.
int PeakGrowthOf(const std::function<void()>& aRead)
{
    // A peak cannot be lowered again within one process, so each measurement gets its own child.
    // What aRead loads into Slots() also stays in the child and leaves the parent's record alone.
    const pid_t lChild = fork();
    if (lChild == 0) {
        // _exit skips the exit handlers and buffered output inherited from the test runner. An
        // exit status has only 8 bits, so the result is capped: 300 MiB would otherwise arrive as
        // 44 and look small.
        _exit(int(std::min<long long>(KiBGrownBy(aRead) >> 10, 255)));
    }
    int lStatus = 0;
    waitpid(lChild, &lStatus, 0);
    // A child that was killed, for instance for lack of memory, reports 255, which is above the
    // limit and fails the test.
    return WIFEXITED(lStatus) ? WEXITSTATUS(lStatus) : 255;
}

// The largest slot that the game reads, as a file or as a cloud copy, whose texts are one long name or millions of
// letters each, is read within the memory that the game may take (300 MB, of which the game itself holds some 40).
TEST_F(Slot, TheLargestSlotIsReadWithinTheMemoryThatTheGameMayTake)
{
    // Comes to 244 after integer division. It must stay below 255, or the capped value of
    // PeakGrowthOf would no longer count as too much.
    constexpr int kMostMiB = 256 * 1000 * 1000 / (1 << 20);
    SaveData lEveryText;
    const std::string lLetters(4000000, 'W');
    for (std::string* lText : {&lEveryText.mObjectData.mName, &lEveryText.mWayPointName, &lEveryText.mLastLocalName,
                               &lEveryText.mLastSaveDateTime, &lEveryText.mObjectData.mNameKey}) {
        *lText = lLetters;
    }
    for (LibraryList* lRecords : {&lEveryText.mListLibraryData, &lEveryText.mRealTimeSpwanObjectData}) {
        lRecords->push_back(std::make_shared<LibraryData>(LibraryData{.mName = lLetters, .mContents = lLetters}));
    }
    lEveryText.mEventProgressData.push_back({.mFileName = lLetters, .mLocationKey = lLetters});
    lEveryText.mWayPointData.push_back({.mFileName = lLetters});
    SaveData lOneName;
    // Three quarters of the limit leaves room for the text to grow by a third in Encrypt, and the
    // 4096 bytes are spare for the rest of the record.
    lOneName.mObjectData.mName = std::string(Files::kMostBytes / 4 * 3 - 4096, 'W');
    for (const auto& [lWhat, lSlot] : {std::pair("every text", &lEveryText), {"one name", &lOneName}}) {
        SCOPED_TRACE(lWhat);
        {
            // The inner block frees this text before the children are forked, so they do not
            // inherit tens of millions of bytes that the game would not hold.
            const std::string lText = PlayerDataManager::Encrypt(PlayerDataManager::DataToJson(*lSlot));
            ASSERT_LE(lText.size(), Files::kMostBytes);
            // The lower bound keeps the test meaningful: a slot far below the limit would say
            // nothing about the largest one.
            ASSERT_GT(lText.size(), Files::kMostBytes * 3 / 4);
            Files::Write(PlayerDataManager::GetPath(0), lText);
            ServicesFile(Device::Get().servicesFile).WriteSavedGame("ann", {"Save", ""}, lText);
        }
        // Loading the file happens inside the child too, so the raw text counts towards the peak
        // along with the decoding.
        EXPECT_LT(PeakGrowthOf([] {
                      PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(PlayerDataManager::LoadFile(0));
                  }),
                  kMostMiB)
            << "as a file";
        EXPECT_LT(PeakGrowthOf([] {
                      // The copy stays alive while the slot is decoded from it, so both are part
                      // of the measured peak.
                      const std::string lCopy = ServicesFile(Device::Get().servicesFile).ReadSavedGame("ann", "Save");
                      Slots().SetDecryptedJsonStringToCurrnetSaveData(lCopy);
                  }),
                  kMostMiB)
            << "as a cloud copy";
    }
}

} // namespace

} // namespace tumble
