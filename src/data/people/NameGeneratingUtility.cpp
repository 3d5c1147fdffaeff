#include "data/people/NameGeneratingUtility.h"

#include "data/CSVReader.h"
#include "platform/base/Random.h"

namespace tumble {

void NameGeneratingUtility::LoadNameDataList()
{
    m_ListNameData.clear();
    for (const CsvRow& lRow : CSVReader::Read("DataTable/CSV/NamingData")) {
        NameData& lData = m_ListNameData.emplace_back();
        lData.mFamilyName = lRow.GetLocalText("_FamilyName");
        lData.mName = lRow.GetLocalText("_Name");
    }
}

std::string NameGeneratingUtility::GenerateFullName(eSERVICE_LOCATIONS aLocale) const
{
    std::string lName = InLanguage(DrawRow().mFamilyName, aLocale);
    lName += InLanguage(DrawRow().mName, aLocale);
    lName += InLanguage(DrawRow().mName, aLocale);
    return lName;
}

const NameData& NameGeneratingUtility::DrawRow() const
{
    return m_ListNameData.at(Random::Range(0, static_cast<int>(m_ListNameData.size())));
}

} // namespace tumble
