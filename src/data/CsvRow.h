#pragma once

#include "data/Language.h"
#include "platform/base/Enums.h"

#include <map>
#include <variant>

namespace tumble {

// One cell of a table, typed by what it holds, and its text as it was written.
struct CsvCell {
    std::variant<int, float, std::string> mValue;
    std::string mText;
};

// One row of a table: its cells by column name. Asking for a column that the row lacks, or for a cell as what it
// cannot be, throws a ContentError that names the table, the line and the column.
class CsvRow {
public:
    explicit CsvRow(std::string aWhere = {}) : m_strWhere(std::move(aWhere)) {}

    void Set(const std::string& aColumn, CsvCell aCell) { m_Cells[aColumn] = std::move(aCell); }
    bool Has(std::string_view aColumn) const { return m_Cells.contains(aColumn); }
    const CsvCell& GetCell(std::string_view aColumn) const;

    int GetInt(std::string_view aColumn) const;
    float GetFloat(std::string_view aColumn) const;
    // 0 for a cell that is no number.
    float GetLenientFloat(std::string_view aColumn) const;
    // Empty for a cell that holds a number.
    std::string GetText(std::string_view aColumn) const;
    // Whatever the cell holds, as text.
    const std::string& GetRawText(std::string_view aColumn) const { return GetCell(aColumn).mText; }
    // True only for "true", in any letter case.
    bool GetFlag(std::string_view aColumn) const;
    // The text cells "KOR" + aSuffix and "ENG" + aSuffix.
    LocalText GetLocalText(std::string_view aSuffix) const;

    // By member name, in any letter case.
    template <class E>
    E GetEnum(std::string_view aColumn) const
    {
        return static_cast<E>(MatchMember(aColumn, GetRawText(aColumn), EnumMembers<E>()));
    }
    // Member names with "|" between them.
    template <class E>
    std::vector<E> GetEnumList(std::string_view aColumn) const
    {
        std::vector<E> lValues;
        for (const std::string& lName : GetPieces(aColumn)) {
            lValues.push_back(static_cast<E>(MatchMember(aColumn, lName, EnumMembers<E>())));
        }
        return lValues;
    }
    // Integers with "|" between them.
    std::vector<int> GetIntList(std::string_view aColumn) const;
    // One integer cell for each of the first N members of E, in the column aPrefix + the member's name.
    template <class E, std::size_t N = static_cast<std::size_t>(E::MAX)>
    std::array<int, N> GetIntPerMember(const std::string& aPrefix = {}) const
    {
        std::array<int, N> lValues{};
        for (std::size_t i = 0; i < N; ++i) {
            lValues[i] = GetInt(aPrefix + std::string(EnumName(static_cast<E>(i))));
        }
        return lValues;
    }

    [[noreturn]] void Fail(std::string_view aColumn, std::string_view aMessage) const;

private:
    std::vector<std::string> GetPieces(std::string_view aColumn) const;
    int MatchMember(std::string_view aColumn, std::string_view aName, const std::vector<EnumMember>& aMembers) const;

    std::map<std::string, CsvCell, std::less<>> m_Cells;
    std::string m_strWhere;
};

} // namespace tumble
