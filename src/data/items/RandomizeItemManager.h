#pragma once

#include "core/SingleTon.h"

namespace tumble {

class CsvRow;

enum class eRANDOMIZE_LOOTING_TYPE { ITEM, GOLD };

// One prize of the reel.
struct ItemRandomizeData {
    int mRandomizeItemListIndex = 0;
    eRANDOMIZE_LOOTING_TYPE mRandomizeLootingType = eRANDOMIZE_LOOTING_TYPE::ITEM;
    // The item's index, or the amount of gold.
    int mLootingValue = 0;
    int mCount = 0;
    // Its chance in percent.
    float mRatio = 0;
};

// The numbered lists of prizes, and the draw.
class RandomizeItemManager : public SingleTon<RandomizeItemManager> {
public:
    void LoadItemRandomizeData();
    // Fails for a list without rows.
    ItemRandomizeData GetRandomizeItem(int aRandomizeItemIndex) const;
    // The prize for a dice from 0 to 100. The last row takes whatever chance the others leave.
    static const ItemRandomizeData& GetRandom(const std::vector<ItemRandomizeData>& aRows, float aDice);

    std::vector<ItemRandomizeData> mListItemRandomizeData;

private:
    void ReadingRandomizeData(const std::vector<CsvRow>& aRows);
};

} // namespace tumble
