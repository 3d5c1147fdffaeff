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

const std::array kTables{
    Table{"ConstStrings", ReadConstStrings},
    Table{"ItemDataList", [] { ItemDataList::Instance().LoadItemDataList(); }},
    Table{"SkillDataBase", [] { SkillData::Instance().LoadSkillDataList(); }},
    Table{"ShopMenu", [] { ShopMenu::Instance().LoadShopMenu(); }},
    Table{"ItemRandomize", ReadRandomizer},
    Table{"NpcPlayerDataList", ReadPeople},
    Table{"PersonalityList", [] { PersonalityDataList::Instance().LoadPersonalityDatas(); }},
    Table{"NamingData", ReadNames},
    Table{"ResultStringsData", ReadRanks},
    Table{"FameAndMoralName", ReadRanks},
    Table{"CharacterCreateData", [] { ReadCharacterCreateTable(); }},
    Table{kTalk, ReadTalk},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    if (aSize == 0) {
        return 0;
    }
    const Table& lTable = kTables[aData[0] % kTables.size()];
    // The ranks are read from two tables, so each run's table is put back after it.
    LoadInputAsFileOrRefuse(std::string("DataTable/CSV/") + lTable.name + ".csv", aData, aSize, lTable.read);
    return 0;
}
