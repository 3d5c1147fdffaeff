#pragma once

#include "data/CsvRow.h"

namespace tumble {

// Reads the data tables and the talk scripts. The first line names the columns. A comma between double quotes does
// not split, a line break always does, and a line whose first cell is empty is skipped. See docs/content/tables.md.
class CSVReader {
public:
    // Fails when there is no table at that resource path.
    static std::vector<CsvRow> Read(std::string_view aFile);
    static std::vector<CsvRow> Parse(std::string_view aText, std::string_view aFile);
};

} // namespace tumble
