/*
 * Loads the name table and strings random rows of it together into full names. Loading has to come
 * before the first draw, and each load replaces the rows of the one before. The length bound is
 * worked out from the same rows, so it follows the table without a constant to keep in step.
 */
#include "data/people/NameGeneratingUtility.h"

#include "data/CSVReader.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/content/Node.h"

namespace tumble {

void NameGeneratingUtility::LoadNameDataList()
{
    constexpr std::string_view kTable = "DataTable/CSV/NamingData";
    m_ListNameData.clear();
    for (const CsvRow& lRow : CSVReader::Read(kTable)) {
        NameData& lData = m_ListNameData.emplace_back();
        lData.mFamilyName = lRow.GetLocalText("_FamilyName");
        lData.mName = lRow.GetLocalText("_Name");
    }
    // Everybody is named from it, so without a row nobody could be.
    if (m_ListNameData.empty()) {
        throw ContentError(Format("{0}:1: the table has no names", kTable));
    }
}

std::string NameGeneratingUtility::GenerateFullName(eSERVICE_LOCATIONS aLocale) const
{
    // Three separate draws: the family name and both syllables may come from different rows, or
    // the same syllable may come twice.
    std::string lName = InLanguage(DrawRow().mFamilyName, aLocale);
    lName += InLanguage(DrawRow().mName, aLocale);
    lName += InLanguage(DrawRow().mName, aLocale);
    return lName;
}

int NameGeneratingUtility::GetLongestFullNameLength() const
{
    // The member pointer picks the column. Lengths are counted after decoding, since a Korean
    // syllable takes three bytes in UTF-8 but is one character.
    const auto lLongest = [this](const LocalText NameData::*aPart, eSERVICE_LOCATIONS aLocale) {
        std::size_t lMost = 0;
        for (const NameData& lRow : m_ListNameData) {
            lMost = std::max(lMost, DecodeUtf8(InLanguage(lRow.*aPart, aLocale)).size());
        }
        return lMost;
    };
    std::size_t lMost = 0;
    for (const eSERVICE_LOCATIONS lLocale : {eSERVICE_LOCATIONS::KOR, eSERVICE_LOCATIONS::ENG}) {
        // Family name plus two syllables, within one language: a longest family name of 2 and a
        // longest syllable of 3 give 2 + 2 * 3 = 8.
        lMost = std::max(lMost, lLongest(&NameData::mFamilyName, lLocale) + 2 * lLongest(&NameData::mName, lLocale));
    }
    return int(lMost);
}

const NameData& NameGeneratingUtility::DrawRow() const
{
    return m_ListNameData.at(Random::Range(0, static_cast<int>(m_ListNameData.size())));
}

} // namespace tumble
