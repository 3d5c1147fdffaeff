#pragma once

#include "core/SingleTon.h"

namespace tumble {

class CsvRow;

struct ShopMenuIndex {
    int m_nShopIndex = 0;
    int m_nItemIndex = 0;
};

// What the numbered shops sell. A shopkeeper met in a field has a stock of their own instead.
class ShopMenu : public SingleTon<ShopMenu> {
public:
    void LoadShopMenu();
    // The item indexes, in table order.
    std::vector<int> GetShopMenuIndex(int aShopMenuIndex) const;

    std::vector<ShopMenuIndex> m_ListItemDataBase;

private:
    void ReadingShopMenu(const std::vector<CsvRow>& aRows);
    void ReadingShopMenuItem(const CsvRow& aRow);
};

} // namespace tumble
