/*
 * Reads the personality table into a list that each load replaces, one entry to a row and in the
 * order of the rows.
 */
#include "data/people/PersonalityDataList.h"

#include "actors/CharacterEnums.h"
#include "data/CSVReader.h"

namespace tumble {

void PersonalityDataList::LoadPersonalityDatas()
{
    m_ListPersonalityDatas.clear();
    for (const CsvRow& lRow : CSVReader::Read("DataTable/CSV/PersonalityList")) {
        PersonalityData& lData = m_ListPersonalityDatas.emplace_back();
        lData.m_strAiFunc = lRow.GetText("AiFunc");
        lData.m_strPersonalityKey = lRow.GetText("PersonalityKey");
        lData.m_listPersonalityType = lRow.GetEnumList<ePERSONALITY>("PersonalityType");
        lData.m_strName = lRow.GetLocalText("_Name");
        // Two sets of numbers by attribute, told apart by the text passed: one for the bearer, one
        // for the party.
        lData.m_ArrayModifyStat = lRow.GetIntPerMember<eSTAT_LIST>("Modify");
        lData.m_ArrayPartyModifyStat = lRow.GetIntPerMember<eSTAT_LIST>("PartyModify");
    }
}

} // namespace tumble
