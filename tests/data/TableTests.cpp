/*
 * Tests the table managers with small tables written in place, so each expected value can be
 * worked out from the rows shown. A case swaps in its table with ReplaceTable and then calls the
 * loader of the manager, since the text has no effect until it is read again. The cases cover
 * lookups that miss, copied items, weighted prizes, shops, names and classes, and the titles,
 * places and journal texts drawn from fame and moral.
 */
#include "actors/sensors/SpawnArea.h"
#include "data/items/ItemDataList.h"
#include "data/items/RandomizeItemManager.h"
#include "data/items/ShopMenu.h"
#include "data/people/CharacterCreateData.h"
#include "data/people/NameGeneratingUtility.h"
#include "data/people/NpcPlayerDataList.h"
#include "data/results/ResultStringManager.h"
#include "data/skills/SkillData.h"
#include "platform/base/Strings.h"
#include "support/TablesTest.h"

namespace tumble {

namespace {

class Tables : public TablesTest {
protected:
    // Row i has the moral 50 * (i - 2) and, while there are fame rows, the fame 100 * i.
    void UseRanks(int aRows, int aFameRows)
    {
        std::string lTable = "Moral,KOR_MoralName,ENG_MoralName,KOR_MoralDesc,ENG_MoralDesc,Fame,KOR_FameName,ENG_"
                             "FameName,KOR_FameDesc,ENG_FameDesc";
        for (int i = 0; i < aRows; ++i) {
            // With four rows and two fame rows, the morals are -100, -50, 0 and 50 and the fames 0
            // and 100. Later rows leave the fame cell blank, so the two lists can differ in length
            // within one table.
            lTable += Format("\n{0},m{1},M{1},,Moral.,{2},f{1},F{1},,Fame.", 50 * (i - 2), i,
                             i < aFameRows ? ToText(100 * i) : "");
        }
        ReplaceTable("FameAndMoralName", lTable);
        ResultStringManager::Instance().LoadResultStringDataList();
    }
};

TEST_F(Tables, MissesGiveABlankItemNoSkillAndADefaultPerson)
{
    // A missing item is never null but a blank of its own each time, so changing one cannot affect
    // another. A missing skill is null, which callers have to check for.
    const std::shared_ptr<ItemBase> lBlank = ItemDataList::Instance().IndexToItem(-1);
    EXPECT_EQ(lBlank->m_eItemType, eITEM_TYPE::NOT_SET);
    EXPECT_NE(lBlank, ItemDataList::Instance().IndexToItem(-1));
    EXPECT_EQ(SkillData::Instance().IndexToSkill(999), nullptr);
    EXPECT_GT(NpcPlayerDataList::Instance().NameKeyToNPCData("Citizen").m_nHp, 0);
    // Names of people are matched by case, unlike constant strings: CITIZEN misses and gives the
    // default person with no health.
    EXPECT_EQ(NpcPlayerDataList::Instance().NameKeyToNPCData("CITIZEN").m_nHp, 0);
}

TEST_F(Tables, ACopyOfAnItemIsItsOwnAndLiesInNoRow)
{
    // Copied by value so that the changes below do not reach the shared row of the table.
    ItemBase lItem = *ItemDataList::Instance().IndexToItem(0);
    lItem.m_fWeight = 2.99F;
    lItem.m_nSlotNumber = 4;
    lItem.m_nValue = 3;
    lItem.mIsEquip = true;

    const std::shared_ptr<ItemBase> lCopy = lItem.CreateItem();
    lCopy->SetAddValue(-5);
    // 3 - 5 would be -2 but stops at 0, and the original keeps its 3.
    EXPECT_EQ(lCopy->m_nValue, 0);
    EXPECT_EQ(lItem.m_nValue, 3);
    // Ten times the weight of 2.99 is 29.9, and the fraction is cut, not rounded.
    EXPECT_EQ(lCopy->m_nDurable, 29);
    // The copy lies in no slot even though the original was in slot 4, while the equipped mark is
    // carried over.
    EXPECT_EQ(lCopy->m_nSlotNumber, -1);
    EXPECT_TRUE(lCopy->mIsEquip);
}

TEST_F(Tables, ThePrizeWalkGivesWhatIsLeftToTheLastRow)
{
    const auto lDraw = [](std::initializer_list<float> aRatios, float aDice) {
        std::vector<ItemRandomizeData> lRows;
        for (const float lRatio : aRatios) {
            // Each row's value is its own position, as the size is read before the row is added,
            // so the result tells which row was drawn.
            lRows.push_back({.mLootingValue = int(lRows.size()), .mRatio = lRatio});
        }
        return RandomizeItemManager::GetRandom(lRows, aDice).mLootingValue;
    };
    // The ratios 50, 30 and 20 end at 50, 80 and 100. A draw of 49.9 is still in row 0, while
    // exactly 50 belongs to row 1.
    EXPECT_EQ(lDraw({50, 30, 20}, 49.9F), 0);
    EXPECT_EQ(lDraw({50, 30, 20}, 50), 1);
    EXPECT_EQ(lDraw({50, 30, 20}, 99.99F), 2);
    EXPECT_EQ(lDraw({50, 30, 20}, 100), 2);
    // The rows cover only 20, so a draw of 60 runs past them all and falls to the last.
    EXPECT_EQ(lDraw({10, 10}, 60), 1);
    EXPECT_ANY_THROW(RandomizeItemManager::Instance().GetRandomizeItem(77));
}

TEST_F(Tables, ShopsNamesAndClassesReadAsWritten)
{
    ReplaceTable("ShopMenu", "ShopIndex,ItemIndex\n1,7\n0,5\n1,3\n1,7");
    ShopMenu::Instance().LoadShopMenu();
    // Only the rows of shop 1 are taken, in the order of the table and with the repeated 7 kept.
    EXPECT_EQ(ShopMenu::Instance().GetShopMenuIndex(1), (std::vector{7, 3, 7}));

    // With a single family name and a single given name the random choice has one outcome. The
    // given name is used twice, and the space comes from the quoted family name.
    ReplaceTable("NamingData", "KOR_FamilyName,ENG_FamilyName,KOR_Name,ENG_Name\n김,\"Kim \",돌,Dol");
    NameGeneratingUtility::Instance().LoadNameDataList();
    EXPECT_EQ(NameGeneratingUtility::Instance().GenerateFullName(eSERVICE_LOCATIONS::ENG), "Kim DolDol");

    std::string lTable = "Class,KOR_ClassName,ENG_ClassName,KOR_Desc,ENG_Desc,Health,Endurance,Strength,Dexterity,"
                         "Intelligence,Belief,FirstSkill,HEAD_ARMOR,LEFT_HAND,RIGHT_HAND,UPPER_BODY_ARMOR,LOWER_BODY_"
                         "ARMOR,GUNTLET_ARMOR,RING,BOOTS_ARMOR,HavingItem";
    // The same class four times, differing only in the last cell, to cover a list, a single
    // number, -1 and a blank.
    for (const char* lExtras : {"101|102", "101", "-1", ""}) {
        lTable += Format("\nfarmer,a,b,c,d,1,2,3,4,5,6,-1,525,,0,,,,,529,{0}", lExtras);
    }
    ReplaceTable("CharacterCreateData", lTable);
    const std::vector<CharacterCreateData> lClasses = ReadCharacterCreateTable();
    // Blank equipment cells read as -1 and not 0, because 0 is a real item, held here in the right
    // hand.
    EXPECT_EQ(lClasses.at(0).m_nEquipments, (EquipmentNumbers{525, -1, 0, -1, -1, -1, -1, 529}));
    EXPECT_EQ(lClasses.at(0).mHavingitemIndex, (std::vector{101, 102}));
    EXPECT_EQ(lClasses.at(1).mHavingitemIndex, std::vector{101});
    EXPECT_TRUE(lClasses.at(2).mHavingitemIndex.empty());
    EXPECT_TRUE(lClasses.at(3).mHavingitemIndex.empty());
}

// Each of these was once read on and failed later, or failed without saying where.
TEST_F(Tables, BadTablesAreRefusedWithTheirFileAndLine)
{
    struct Case {
        const char* table;
        const char* text;
        // A plain function pointer is enough, as the lambdas below capture nothing. A further bad
        // table takes just one more entry.
        void (*read)();
        const char* error;
    };
    const Case lCases[] = {
        {"NamingData", "KOR_Name,ENG_Name,KOR_FamilyName,ENG_FamilyName\n",
         [] { NameGeneratingUtility::Instance().LoadNameDataList(); },
         "DataTable/CSV/NamingData:1: the table has no names"},
    };
    for (const Case& lCase : lCases) {
        ReplaceTable(lCase.table, lCase.text);
        try {
            lCase.read();
            // Reached only when the loader accepts the bad table, so a missing refusal fails too.
            ADD_FAILURE() << lCase.table;
        } catch (const ContentError& lError) {
            EXPECT_STREQ(lError.what(), lCase.error);
        }
    }
}

TEST_F(Tables, TitlesJoinTheRanksReachedInTheOrderOfTheLanguage)
{
    UseRanks(4, 2);
    const ResultStringManager& lResults = ResultStringManager::Instance();
    // The highest rank reached counts: fame 950 gets the one at 100, and moral 49 the one at 0,
    // just short of 50. English puts the moral first.
    EXPECT_EQ(lResults.GetTitleText(950, 49), "M2 F1");
    // Moral -101 is below the lowest row at -100, so that part is left out, but the space between
    // the parts stays.
    EXPECT_EQ(lResults.GetTitleText(100, -101), " F1");
    Slots().m_SettingData.mLanguageCode = eSERVICE_LOCATIONS::KOR;
    // Korean puts the fame first. Fame 99 is still in the first rank, and moral 50 just reaches
    // the fourth.
    EXPECT_EQ(lResults.GetTitleText(99, 50), "f0 m3");
    EXPECT_EQ(lResults.GetFameText(-1), "");
}

TEST_F(Tables, FameDecidesWhatARecordIsRebornAs)
{
    // Twelve rows give fame ranks at 0, 100 and so on up to 1100, so 199 is in the second rank and
    // 200 opens the third.
    UseRanks(12, 12);
    using enum SPAWN_AREA_TYPE;
    const std::tuple<int, SPAWN_AREA_TYPE, const char*> lCases[] = {
        {-1, BEGIN_TOWN, ""},
        {0, BEGIN_TOWN, "Farmer_Reborn"},
        {199, BEGIN_TOWN, "Farmer_Reborn"},
        {200, SLAVE_WORKING_AREA, "Slave_Reborn"},
        {400, TOWN, "Farmer_Reborn"},
        {600, TOWN, "Marchant_Reborn"},
        {800, NOBLE_TOWN, "Noble_Reborn"},
        {1000, BEGIN_TOWN, ""},
        {1100, CASTLE, "Officer_Reborn"},
    };
    LibraryData lRecord;
    for (const auto& [lFame, lZone, lKind] : lCases) {
        lRecord.mResultFame = lFame;
        EXPECT_EQ(lRecord.GetSpawnZone(), lZone) << lFame;
        EXPECT_EQ(lRecord.GetSpawnObjectString(), lKind) << lFame;
    }
    // The record still has the fame 1100 of the last case. With false a negative moral outweighs
    // that fame, and with true the moral is ignored.
    lRecord.mResultMoral = -1;
    EXPECT_EQ(lRecord.GetFameToTitleStringKey(false), "Monster");
    EXPECT_EQ(lRecord.GetFameToTitleStringKey(true), "Officer");
}

TEST_F(Tables, TheJournalTellsEachResultThenTheTimeThenTheVerdict)
{
    UseRanks(4, 2);
    LibraryData lRecord;
    // Entries end in a bar and their fields are parted by plus signs. This one has three fields
    // where the next has four, and it is left out without an error.
    lRecord.mContents = "too+few+words|";
    EXPECT_EQ(lRecord.GeneratePrintingText(), "Went up. Came down. Hit nobody.[b][n]Moral. Fame.");

    lRecord.mContents = "Farmer+ Kim +Pak+Result_LifeSaving|";
    // Seconds are cut and not rounded, so 59.9 is told as 59s.
    lRecord.mPassingTime = 59.9F;
    EXPECT_EQ(lRecord.GeneratePrintingText(),
              "Saved Kim the Farmer[n]  from Pak.[n]Aloft for all of 59s.[b][n]Moral. Fame.");
    EXPECT_TRUE(Contains(LibraryData::GetTimeTextDescription(3600), "1h 0m 0s"));
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Units below the largest are written even
    // when they are 0, as the hour above shows.
    EXPECT_TRUE(Contains(LibraryData::GetTimeTextDescription(90061), "1d 1h 1m 1s"));
}

} // namespace

} // namespace tumble
