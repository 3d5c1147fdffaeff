#pragma once

#include "core/GlobalStatic.h"
#include "core/Saturating.h"

// What things fetch and cost, in gold and in ore.
namespace tumble {

// What a shop offers for an item. It pays at least 1 all the same.
constexpr int SellingPrice(int aPrice)
{
    return aPrice / GlobalStatic::ITEM_SELLING_RATIO;
}

constexpr int OreForUpgrade(int aUpgradeLevel)
{
    return aUpgradeLevel + 1;
}

constexpr int DeleteReward(int aFame, int aCombo)
{
    return SaturatingAdd(aFame >= 10 ? aFame / 10 + 10 : 1, aCombo);
}

constexpr int ResurrectionCost(int aFame)
{
    return SaturatingAdd(aFame >= 10 ? aFame / 10 * 10 : 0, 100);
}

} // namespace tumble
