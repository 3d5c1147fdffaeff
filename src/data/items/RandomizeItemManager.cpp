/*
 * Loads the prize lists and draws from them by weight. GetRandomizeItem gathers the rows of one
 * list and rolls a dice from 0 to 100. GetRandom then walks those rows, taking each ratio off the
 * dice until the rest falls within a row's own ratio. The steps of a draw go to LogManager as they
 * happen.
 */
#include "data/items/RandomizeItemManager.h"

#include "core/LogManager.h"
#include "data/CSVReader.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"

namespace tumble {

namespace {

constexpr const char* kTraceRule = "#### =====================";

// Hands its argument straight back, so that a return statement can log the prize and pass on the
// same reference.
const ItemRandomizeData& TracePrize(const ItemRandomizeData& aPrize)
{
    LogManager::PushString(Format("#### SelectType  : {0}", EnumName(aPrize.mRandomizeLootingType)));
    LogManager::PushString(Format("#### LootingValue : {0}", aPrize.mLootingValue));
    return aPrize;
}

} // namespace

void RandomizeItemManager::LoadItemRandomizeData()
{
    ReadingRandomizeData(CSVReader::Read("DataTable/CSV/ItemRandomize"));
}

void RandomizeItemManager::ReadingRandomizeData(const std::vector<CsvRow>& aRows)
{
    mListItemRandomizeData.clear();
    for (const CsvRow& lRow : aRows) {
        mListItemRandomizeData.push_back({
            .mRandomizeItemListIndex = lRow.GetInt("RandomizeItemListIndex"),
            .mRandomizeLootingType = lRow.GetEnum<eRANDOMIZE_LOOTING_TYPE>("Type"),
            .mLootingValue = lRow.GetInt("Value"),
            .mCount = lRow.GetInt("Count"),
            .mRatio = lRow.GetFloat("Ratio"),
        });
    }
}

ItemRandomizeData RandomizeItemManager::GetRandomizeItem(int aRandomizeItemIndex) const
{
    std::vector<ItemRandomizeData> lRows;
    float lTotal = 0;
    for (const ItemRandomizeData& lRow : mListItemRandomizeData) {
        if (lRow.mRandomizeItemListIndex == aRandomizeItemIndex) {
            lRows.push_back(lRow);
            // The sum is only logged; the range of the dice does not depend on it.
            lTotal += lRow.mRatio;
        }
    }
    LogManager::PushString(kTraceRule);
    LogManager::PushString(Format("#### lTotal : {0}", lTotal));
    // GetRandom gives a reference into lRows, so the prize has to be returned by value, before
    // lRows is gone.
    return GetRandom(lRows, Random::Range(0.0F, 100.0F));
}

const ItemRandomizeData& RandomizeItemManager::GetRandom(const std::vector<ItemRandomizeData>& aRows, float aDice)
{
    // An empty list must stop here, because back() below needs at least one row.
    if (aRows.empty()) {
        Fail("a prize was drawn from an empty list");
    }
    LogManager::PushString(Format("#### lPivot : {0}", aDice));
    for (const ItemRandomizeData& lRow : aRows) {
        // With ratios 20, 30 and 50, a dice of 45 passes the first row, leaves 25 and takes the
        // second. As the comparison is strict, a row with ratio 0 can only win by being the last.
        if (aDice < lRow.mRatio) {
            LogManager::PushString(Format("#### ==========({0} < {1})===========", aDice, lRow.mRatio));
            return TracePrize(lRow);
        }
        LogManager::PushString(Format("#### lPivot Move : {0}", aDice));
        LogManager::PushString(Format("#### lPivot LootingValue : {0}", lRow.mLootingValue));
        aDice -= lRow.mRatio;
    }
    LogManager::PushString(kTraceRule);
    // Reached when the ratios add up to no more than the dice: with 20 and 30, a dice of 70 still
    // gives the second row.
    return TracePrize(aRows.back());
}

} // namespace tumble
