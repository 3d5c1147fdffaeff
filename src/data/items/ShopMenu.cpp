/*
 * Keeps the stock of all numbered shops in one flat list of shop and item pairs, and picks out one
 * shop's items by walking the whole list. The rows of a shop therefore need not stand together.
 */
#include "data/items/ShopMenu.h"

#include "data/CSVReader.h"

namespace tumble {

void ShopMenu::LoadShopMenu()
{
    ReadingShopMenu(CSVReader::Read("DataTable/CSV/ShopMenu"));
}

void ShopMenu::ReadingShopMenu(const std::vector<CsvRow>& aRows)
{
    m_ListItemDataBase.clear();
    for (const CsvRow& lRow : aRows) {
        ReadingShopMenuItem(lRow);
    }
}

void ShopMenu::ReadingShopMenuItem(const CsvRow& aRow)
{
    m_ListItemDataBase.push_back({aRow.GetInt("ShopIndex"), aRow.GetInt("ItemIndex")});
}

std::vector<int> ShopMenu::GetShopMenuIndex(int aShopMenuIndex) const
{
    // An unknown shop gives an empty stock, and an item listed twice appears twice.
    std::vector<int> lStock;
    for (const ShopMenuIndex& lRow : m_ListItemDataBase) {
        if (lRow.m_nShopIndex == aShopMenuIndex) {
            lStock.push_back(lRow.m_nItemIndex);
        }
    }
    return lStock;
}

} // namespace tumble
