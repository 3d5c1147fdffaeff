// A data table as the game reads it. The first byte picks the table and the rest is its CSV text, which that
// table's reader takes through the CSV reader into its records; then come the lookups that the game makes of them.
#include "data/ConstStringsManager.h"
#include "data/items/ItemDataList.h"
#include "data/items/RandomizeItemManager.h"
#include "data/items/ShopMenu.h"
#include "data/people/CharacterCreateData.h"
#include "data/people/NameGeneratingUtility.h"
#include "data/people/NpcPlayerDataList.h"
#include "data/people/PersonalityDataList.h"
#include "data/results/ResultStringManager.h"
#include "data/skills/SkillData.h"
#include "platform/content/Resources.h"
#include "support/ContentRefusal.h"
#include "support/FuzzGame.h"
#include "world/events/EventObject.h"

#include <array>

using namespace tumble;

namespace {

constexpr const char* kTalk = "Talks/Fuzzed";

struct Table {
    const char* name;
    void (*read)();
    // Where the game keeps what it read: loads the game's own table into it again. None where the read keeps nothing.
    void (*reload)();
};

void ReadConstStrings()
{
    ConstStringsManager lStrings;
    lStrings.ReadingConstStringsFile("DataTable/CSV/ConstStrings");
    lStrings.GetConstString("OK");
}

void ReadRandomizer()
{
    RandomizeItemManager& lReel = RandomizeItemManager::Instance();
    lReel.LoadItemRandomizeData();
    for (const ItemRandomizeData& lPrize : lReel.mListItemRandomizeData) {
        lReel.GetRandomizeItem(lPrize.mRandomizeItemListIndex);
    }
}

void ReadPeople()
{
    NpcPlayerDataList& lPeople = NpcPlayerDataList::Instance();
    lPeople.LoadNpcPlayerDataList();
    for (const NpcPlayerData& lPerson : lPeople.GetObjectData()) {
        lPeople.NameKeyToNPCData(lPerson.m_strNameKey);
    }
}

void ReadNames()
{
    NameGeneratingUtility::Instance().LoadNameDataList();
    NameGeneratingUtility::Instance().GenerateFullName(eSERVICE_LOCATIONS::ENG);
}

void ReadRanks()
{
    ResultStringManager::Instance().LoadResultStringDataList();
    for (const int lValue : {-1000, 0, 1000}) {
        ResultStringManager::Instance().GetTitleText(lValue, -lValue);
        ResultStringManager::Instance().GetDescText(lValue, lValue);
    }
}

void ReadTalk()
{
    EventObject lTalker;
    lTalker.ReadingNpcData(std::string("DataTable/CSV/") + kTalk);
    for (const auto& [lPosition, lRow] : lTalker.m_DicTalkContents) {
        lTalker.SetTalkBoxIndex(lRow.m_nTalkIndex);
        lTalker.SetIndex(lRow.m_nIndex);
        lTalker.GetEvent();
        lTalker.GetTalkingText();
        lTalker.GetTalkerName();
    }
}

void LoadItems()
{
    ItemDataList::Instance().LoadItemDataList();
}

void LoadSkills()
{
    SkillData::Instance().LoadSkillDataList();
}

void LoadShops()
{
    ShopMenu::Instance().LoadShopMenu();
}

void LoadPersonalities()
{
    PersonalityDataList::Instance().LoadPersonalityDatas();
}

const std::array kTables{
    Table{"ConstStrings", ReadConstStrings, nullptr},
    Table{"ItemDataList", LoadItems, LoadItems},
    Table{"SkillDataBase", LoadSkills, LoadSkills},
    Table{"ShopMenu", LoadShops, LoadShops},
    Table{"ItemRandomize", ReadRandomizer, [] { RandomizeItemManager::Instance().LoadItemRandomizeData(); }},
    Table{"NpcPlayerDataList", ReadPeople, [] { NpcPlayerDataList::Instance().LoadNpcPlayerDataList(); }},
    Table{"PersonalityList", LoadPersonalities, LoadPersonalities},
    Table{"NamingData", ReadNames, [] { NameGeneratingUtility::Instance().LoadNameDataList(); }},
    Table{"ResultStringsData", ReadRanks, [] { ResultStringManager::Instance().LoadResultStringDataList(); }},
    Table{"FameAndMoralName", ReadRanks, [] { ResultStringManager::Instance().LoadResultStringDataList(); }},
    Table{"CharacterCreateData", [] { ReadCharacterCreateTable(); }, nullptr},
    Table{kTalk, ReadTalk, nullptr},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    if (aSize == 0) {
        return 0;
    }
    const Table& lTable = kTables[aData[0] % kTables.size()];
    // The ranks are read from two tables, so each run's table is put back after it, and so are the records read
    // from it: the next run reads the game's own tables besides its own, as the game does.
    LoadInputAsFileOrRefuse(std::string("DataTable/CSV/") + lTable.name + ".csv", aData, aSize, lTable.read);
    if (lTable.reload) {
        lTable.reload();
    }
    return 0;
}
