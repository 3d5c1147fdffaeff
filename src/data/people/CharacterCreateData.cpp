/*
 * Reads the table of starting classes into one CharacterCreateData for each row, in table order.
 * The list is handed to the caller and not kept here, so each call builds a new one.
 */
#include "data/people/CharacterCreateData.h"

#include "actors/CharacterEnums.h"
#include "data/CSVReader.h"

namespace tumble {

namespace {

CharacterCreateData ReadClass(const CsvRow& aRow)
{
    CharacterCreateData lClass;
    lClass.m_eClass = aRow.GetEnum<eCLASS>("Class");
    lClass.m_StrClassName = aRow.GetLocalText("_ClassName");
    lClass.m_StrDescription = aRow.GetLocalText("_Desc");
    lClass.m_nHealth = aRow.GetInt("Health");
    lClass.m_nEndurance = aRow.GetInt("Endurance");
    lClass.m_nStrength = aRow.GetInt("Strength");
    lClass.m_nDexterity = aRow.GetInt("Dexterity");
    lClass.m_nIntelligence = aRow.GetInt("Intelligence");
    lClass.m_nBelief = aRow.GetInt("Belief");
    lClass.m_nFirstSkillIndex = aRow.GetInt("FirstSkill");
    for (std::size_t i = 0; i < kEquipmentSlotCount; ++i) {
        const std::string_view lColumn = EnumName(static_cast<eEQUIPMENT_SLOT_TYPE>(i));
        // An empty cell becomes -1, the index of a blank item. The text is tested first because
        // GetInt throws for a cell that holds no integer. The column itself must exist for every
        // slot.
        lClass.m_nEquipments[i] = aRow.GetRawText(lColumn).empty() ? -1 : aRow.GetInt(lColumn);
    }
    // Both an empty cell and "-1" mean no extra items and leave the list as it was constructed.
    // Otherwise "4|9" gives two indexes, and a lone "4" gives one.
    if (const std::string& lExtras = aRow.GetRawText("HavingItem"); !lExtras.empty() && lExtras != "-1") {
        lClass.mHavingitemIndex = aRow.GetIntList("HavingItem");
    }
    return lClass;
}

} // namespace

std::vector<CharacterCreateData> ReadCharacterCreateTable()
{
    std::vector<CharacterCreateData> lClasses;
    for (const CsvRow& lRow : CSVReader::Read("DataTable/CSV/CharacterCreateData")) {
        lClasses.push_back(ReadClass(lRow));
    }
    return lClasses;
}

} // namespace tumble
