/*
 * Turns the text of a table into rows of typed cells. Parse cuts the text into lines and the lines
 * into cells, takes the column names from the first line, and has ReadCell decide whether each
 * cell is a whole number, a real number or text. Read only fetches the text and fails when there
 * is none.
 */
#include "data/CSVReader.h"

#include "core/resources/ResourceLoader.h"
#include "platform/base/Strings.h"

namespace tumble {

namespace {

constexpr std::string_view TRIM_CHARS = "\"";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// CR LF and LF CR each count as one break.
std::vector<std::string_view> SplitLines(std::string_view aText)
{
    // These are views into the caller's text, which must outlive them.
    std::vector<std::string_view> lLines;
    for (std::size_t lEnd = aText.find_first_of("\r\n"); lEnd != aText.npos; lEnd = aText.find_first_of("\r\n")) {
        lLines.push_back(aText.substr(0, lEnd));
        aText.remove_prefix(lEnd);
        aText.remove_prefix(aText.starts_with("\r\n") || aText.starts_with("\n\r") ? 2 : 1);
    }
    // A break at the end of the text leaves an empty last line, which Parse skips.
    lLines.push_back(aText);
    return lLines;
}

// A comma splits when an even number of quotes follows it on the line.
std::vector<std::string_view> SplitCells(std::string_view aLine)
{
    std::vector<std::string_view> lCells;
    // In a,"b,c",d the commas have 2, 1 and 0 quotes ahead, so the middle one does not split and
    // three cells result.
    auto lQuotesAhead = std::ranges::count(aLine, '"');
    std::size_t lStart = 0;
    for (std::size_t i = 0; i < aLine.size(); ++i) {
        if (aLine[i] == '"') {
            --lQuotesAhead;
        } else if (aLine[i] == ',' && lQuotesAhead % 2 == 0) {
            lCells.push_back(aLine.substr(lStart, i - lStart));
            lStart = i + 1;
        }
    }
    lCells.push_back(aLine.substr(lStart));
    return lCells;
}

// Commas may group the digits before the decimal point.
std::optional<float> ParseGroupedFloat(std::string_view aText)
{
    // "1,234.5" is read as 1234.5. A comma before the first digit, as in ",5", means that the text
    // is not a number.
    const std::string_view lWhole = aText.substr(0, aText.find_first_of(".eE"));
    if (lWhole.find(',') < lWhole.find_first_of("0123456789")) {
        return std::nullopt;
    }
    return ParseFloat(ReplaceAll(lWhole, ",", "").append(aText.substr(lWhole.size())));
}

CsvCell ReadCell(std::string_view aWritten)
{
    // Quotes go from the ends and backslashes from everywhere. The cleaned text is kept beside the
    // number, so a column can still be read as written.
    const std::string lText = ReplaceAll(Trim(aWritten, TRIM_CHARS), "\\", "");
    if (const std::optional<int> lInteger = ParseInt(lText)) {
        return {*lInteger, lText};
    }
    if (const std::optional<float> lReal = ParseGroupedFloat(lText)) {
        return {*lReal, lText};
    }
    return {lText, lText};
}

} // namespace

std::vector<CsvRow> CSVReader::Read(std::string_view aFile)
{
    const AssetRef<TextAsset> lTable = ResourceLoader::Instance().LoadFromAsset<TextAsset>(aFile);
    if (!lTable) {
        throw ContentError(Format("{0}: there is no such table", aFile));
    }
    return Parse(lTable->text, aFile);
}

std::vector<CsvRow> CSVReader::Parse(std::string_view aText, std::string_view aFile)
{
    // Left in place, the mark would become part of the first column's name.
    if (aText.starts_with(kByteOrderMark)) {
        aText.remove_prefix(kByteOrderMark.size());
    }
    const std::vector<std::string_view> lLines = SplitLines(aText);
    const std::vector<std::string_view> lColumns = SplitCells(lLines.front());
    std::vector<CsvRow> lRows;
    for (std::size_t lLine = 1; lLine < lLines.size(); ++lLine) {
        const std::vector<std::string_view> lCells = SplitCells(lLines[lLine]);
        if (lCells.front().empty()) {
            continue;
        }
        // Names the row by its line in the file, counted from 1 with skipped lines included, so
        // the first line below the header is 2.
        CsvRow& lRow = lRows.emplace_back(Format("{0}:{1}", aFile, lLine + 1));
        // A short line leaves its last columns unset, and cells beyond the last column are
        // dropped.
        for (std::size_t i = 0; i < std::min(lColumns.size(), lCells.size()); ++i) {
            lRow.Set(std::string(lColumns[i]), ReadCell(lCells[i]));
        }
    }
    return lRows;
}

} // namespace tumble
