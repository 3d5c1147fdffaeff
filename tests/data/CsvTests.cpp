/*
 * Tests how CSV text becomes typed cells, how rows convert those cells, and how the constant
 * strings are looked up. Most cases parse a small table written in place and read it back through
 * CsvRow. Others load a damaged item table, or run under a foreign locale to show that numbers in
 * tables and saves keep their form. Bad content must surface as a ContentError, which names the
 * table, line and column when a conversion fails.
 */
#include "data/CSVReader.h"
#include "data/ConstStringsManager.h"
#include "data/items/ItemDataList.h"
#include "platform/base/Strings.h"
#include "support/Mutation.h"
#include "support/TablesTest.h"

#include <locale>

namespace tumble {

namespace {

using Csv = TablesTest;
using Value = decltype(CsvCell::mValue);

TEST_F(Csv, CellsAreTypedByWhatTheyHold)
{
    // Quotes do not make a number text, and spaces are dropped round a number but kept in text.
    // 3000000000 is beyond the int maximum of 2147483647 and becomes a float. Doubled quotes stay
    // doubled, a lone backslash vanishes, and words such as Nan that number parsers often accept
    // stay text.
    const std::pair<const char*, Value> lCases[] = {
        {"42", 42},
        {"\"42\"", 42},
        {" -7 ", -7},
        {"1.5", 1.5F},
        {"2e3", 2000.0F},
        {"3000000000", 3e9F},
        {"\"1,250.5\"", 1250.5F},
        {"", ""},
        {"a\\b", "ab"},
        {" spaced ", " spaced "},
        {"\"b,c\"", "b,c"},
        {"\"say \"\"hi\"\" twice\"", "say \"\"hi\"\" twice"},
        {"\",5\"", ",5"},
        {"Nan", "Nan"},
        {"Infinity", "Infinity"},
        {"-", "-"},
    };
    for (const auto& [lWritten, lExpected] : lCases) {
        const std::vector<CsvRow> lRows = CSVReader::Parse(Format("A,B,C\nx,{0},z", lWritten), "test");
        EXPECT_EQ(lRows.at(0).GetCell("B").mValue, lExpected) << lWritten;
        // The cell after the tested one shows that quotes and commas inside it did not shift the
        // columns.
        EXPECT_EQ(lRows.at(0).GetText("C"), "z") << lWritten;
    }
}

TEST_F(Csv, LinesEndAtAnyBreakAndThoseWithoutAFirstCellAreSkipped)
{
    EXPECT_TRUE(CSVReader::Parse("", "test").empty());
    EXPECT_TRUE(CSVReader::Parse("A,B", "test").empty());

    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // that follows, and the A of the heading is one.
    const std::vector<CsvRow> lRows = CSVReader::Parse("\xEF\xBB\xBF"
                                                       "A,B,B\r\n1,2,3,4\n\r,skipped\r\r\"\"\n5,6\n",
                                                       "test");
    // The rows kept start with 1, with a quoted empty cell and with 5. The empty lines and the one
    // that starts with a comma are dropped.
    ASSERT_EQ(lRows.size(), 3U);
    EXPECT_EQ(lRows[0].GetInt("A"), 1);
    // Of two columns with the same name the later one counts, and the surplus fourth cell is
    // ignored.
    EXPECT_EQ(lRows[0].GetInt("B"), 3);
    EXPECT_FALSE(lRows[1].Has("B"));
    EXPECT_EQ(lRows[2].GetInt("B"), 6);
}

TEST_F(Csv, ConversionsFailWithTheLineAndTheColumn)
{
    const CsvRow lRow = CSVReader::Parse("Real,Word,Yes,One,List\n\n2.5,flame, TRUE ,1,101|102|", "Table").at(0);
    EXPECT_EQ(lRow.GetEnum<eENCHANT_TYPE>("Word"), eENCHANT_TYPE::FLAME);
    EXPECT_TRUE(lRow.GetFlag("Yes"));
    EXPECT_FALSE(lRow.GetFlag("One"));
    EXPECT_EQ(lRow.GetText("One"), "");
    EXPECT_EQ(lRow.GetFloat("One"), 1);
    // Text that is no number reads as 0 here, where GetFloat throws.
    EXPECT_EQ(lRow.GetLenientFloat("Word"), 0);
    EXPECT_EQ(lRow.GetIntList("One"), std::vector{1});

    EXPECT_THROW(lRow.GetFloat("Word"), ContentError);
    EXPECT_THROW(lRow.GetEnum<eENCHANT_TYPE>("One"), ContentError);
    // The bar at the end of the list leaves an entry without a number, and that refuses the whole
    // cell.
    EXPECT_THROW(lRow.GetIntList("List"), ContentError);
    EXPECT_THROW(lRow.GetFlag("Absent"), ContentError);
    EXPECT_THROW(CSVReader::Read("DataTable/CSV/NoSuchTable"), ContentError);
    try {
        lRow.GetInt("Real");
        ADD_FAILURE();
    } catch (const ContentError& lError) {
        // 2.5 is refused as an integer and not cut to 2.
        EXPECT_STREQ(lError.what(), "Table:3: the cell 'Real' is no integer");
    }
}

TEST_F(Csv, AMangledTableLoadsOrIsRefusedWithAContentError)
{
    const std::string lTable = Resources::ReadFile("DataTable/CSV/ItemDataList.csv").value();
    // The sample is the heading and the rows before item 3, short enough for the changes to strike
    // headings and cells alike.
    const std::string lSample = lTable.substr(0, lTable.find("\n3,"));
    int lLoaded = 0;
    for (int i = 0; i < 3000; ++i) {
        ReplaceTable("ItemDataList",
                     Mutate(lSample, {",", "\"", "\\", "\r", "\n", "|", "1e99", "-", "99999999999", "."}));
        try {
            ItemDataList::Instance().LoadItemDataList();
            ++lLoaded;
        } catch (const ContentError&) {
            // Only a ContentError counts as a refusal. An exception of another type leaves the
            // loop and fails the test.
            continue;
        }
    }
    // Both bounds guard the test itself: if nearly all of the 3000 tables loaded, or nearly none,
    // the changes would exercise just one of the two outcomes.
    EXPECT_GT(lLoaded, 100);
    EXPECT_LT(lLoaded, 2900);
}

// Decimal commas and points that group thousands, as many countries write numbers.
struct CommaDecimals final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(Csv, NumbersInTablesAndSavesReadAndWriteAlikeInEveryLocale)
{
    // The locale owns the facet and deletes it. The old global locale is kept because it holds for
    // the whole process and has to be put back for later tests.
    const std::locale lOld = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const CsvRow lRow = CSVReader::Parse("A,B\n2.5,\"1,250.5\"", "test").at(0);
    EXPECT_EQ(lRow.GetFloat("A"), 2.5F);
    EXPECT_EQ(lRow.GetFloat("B"), 1250.5F);
    // 1.25 is exact in binary, so this is a true tie, and it goes up to 1.3 rather than to the
    // even 1.2.
    EXPECT_EQ(Format("{0:0.0} {1:N0} {2}", 1.25F, 1234567, 0.5F), "1.3 1,234,567 0.5");

    SaveData lSlot;
    lSlot.mObjectData.mStamina = 12.75F;
    // A value this small would be lost if the save wrote only a few decimals.
    lSlot.mObjectData.mStaminaRefreshInterval = 0.0001F;
    const std::string lJson = PlayerDataManager::DataToJson(lSlot);
    EXPECT_NE(lJson.find("12.75"), std::string::npos) << lJson;
    const SaveData lRead = PlayerDataManager::JsonToData(lJson);
    EXPECT_EQ(lRead.mObjectData.mStamina, 12.75F);
    EXPECT_EQ(lRead.mObjectData.mStaminaRefreshInterval, 0.0001F);
    std::locale::global(lOld);
}

TEST_F(Csv, ConstantStringsIgnoreCaseFollowTheLanguageAndShowUnknownKeys)
{
    ConstStringsManager& lStrings = ConstStringsManager::Instance();
    // The two keys differ only in case, and the first one loaded wins: Second never shows. The
    // mark <n> becomes a line break.
    for (const CsvRow& lRow : CSVReader::Parse("Key,KOR,ENG\nHello,안녕,Good<n>day\nHELLO,둘째,Second", "test")) {
        lStrings.LoadConstStringNodes(lRow);
    }
    EXPECT_EQ(ConstString("hELLO"), "Good\nday");
    Slots().m_SettingData.mLanguageCode = eSERVICE_LOCATIONS::KOR;
    EXPECT_EQ(ConstString("Hello"), "안녕");
    EXPECT_EQ(ConstString("RESET_DATA3"), build::kResetPhrase);

    // An unknown key comes back in upper case and is noted as missing. A plain number comes back
    // too but is not noted, so the list holds one entry.
    EXPECT_EQ(ConstString("NoSuchKey"), "NOSUCHKEY");
    EXPECT_EQ(ConstString("120"), "120");
    EXPECT_EQ(lStrings.GetMissingKeys(), std::vector<std::string>{"NOSUCHKEY"});
}

} // namespace

} // namespace tumble
