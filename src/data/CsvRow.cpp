/*
 * Turns the cells of one table row into typed values. Each getter reaches its cell through
 * GetCell, so a column that the row lacks ends in Fail, which throws. Numbers and plain texts come
 * from the typed value of a cell, while flags, member names and lists are parsed from its text as
 * written.
 */
#include "data/CsvRow.h"

#include "platform/base/Strings.h"
#include "platform/content/Node.h"

namespace tumble {

const CsvCell& CsvRow::GetCell(std::string_view aColumn) const
{
    const auto lFound = m_Cells.find(aColumn);
    if (lFound == m_Cells.end()) {
        // Fail does not return, so the end iterator is never dereferenced below.
        Fail(aColumn, "is missing");
    }
    return lFound->second;
}

int CsvRow::GetInt(std::string_view aColumn) const
{
    const int* lValue = std::get_if<int>(&GetCell(aColumn).mValue);
    if (!lValue) {
        Fail(aColumn, "is no integer");
    }
    return *lValue;
}

float CsvRow::GetFloat(std::string_view aColumn) const
{
    // Text has to be refused here, because GetLenientFloat would turn it into 0. An integer cell
    // passes: 3 gives 3.0.
    if (std::holds_alternative<std::string>(GetCell(aColumn).mValue)) {
        Fail(aColumn, "is no number");
    }
    return GetLenientFloat(aColumn);
}

float CsvRow::GetLenientFloat(std::string_view aColumn) const
{
    const auto& lValue = GetCell(aColumn).mValue;
    if (const int* lInteger = std::get_if<int>(&lValue)) {
        return static_cast<float>(*lInteger);
    }
    const float* lReal = std::get_if<float>(&lValue);
    return lReal ? *lReal : 0;
}

std::string CsvRow::GetText(std::string_view aColumn) const
{
    const std::string* lText = std::get_if<std::string>(&GetCell(aColumn).mValue);
    // A cell typed as a number gives empty text here, not its digits; GetRawText has those.
    return lText ? *lText : std::string();
}

bool CsvRow::GetFlag(std::string_view aColumn) const
{
    return ToLower(Trim(GetRawText(aColumn))) == "true";
}

LocalText CsvRow::GetLocalText(std::string_view aSuffix) const
{
    LocalText lTexts;
    for (std::size_t i = 0; i < lTexts.size(); ++i) {
        // The index doubles as the language: with the suffix "_Name", entry 0 reads "KOR_Name" and
        // entry 1 "ENG_Name".
        lTexts[i] = GetText(std::string(EnumName(static_cast<eSERVICE_LOCATIONS>(i))).append(aSuffix));
    }
    return lTexts;
}

std::vector<int> CsvRow::GetIntList(std::string_view aColumn) const
{
    std::vector<int> lValues;
    for (const std::string& lPiece : GetPieces(aColumn)) {
        const std::optional<int> lValue = ParseInt(lPiece);
        // One bad piece rejects the whole list: "3|x" throws and does not give a list with only 3.
        if (!lValue) {
            Fail(aColumn, "is no list of integers");
        }
        lValues.push_back(*lValue);
    }
    return lValues;
}

void CsvRow::Fail(std::string_view aColumn, std::string_view aMessage) const
{
    throw ContentError(Format("{0}: the cell '{1}' {2}", m_strWhere, aColumn, aMessage));
}

std::vector<std::string> CsvRow::GetPieces(std::string_view aColumn) const
{
    return Split(GetRawText(aColumn), "|");
}

int CsvRow::MatchMember(std::string_view aColumn, std::string_view aName, const std::vector<EnumMember>& aMembers) const
{
    // The cell's name is trimmed and both sides are compared in upper case, so " gold " finds
    // GOLD.
    const std::string lName = ToUpper(Trim(aName));
    for (const EnumMember& lMember : aMembers) {
        if (ToUpper(lMember.name) == lName) {
            return lMember.value;
        }
    }
    Fail(aColumn, Format("cannot be '{0}'", aName));
}

} // namespace tumble
