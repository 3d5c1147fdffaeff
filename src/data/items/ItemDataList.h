#pragma once

#include "core/SingleTon.h"
#include "data/items/ItemBase.h"

namespace tumble {

// The item table. Its items are templates: whoever needs one of their own makes it with CreateItem.
class ItemDataList : public SingleTon<ItemDataList> {
public:
    void LoadItemDataList();
    // The first template with that index, or a new blank item.
    std::shared_ptr<ItemBase> IndexToItem(int aIndex) const;
    const std::vector<std::shared_ptr<ItemBase>>& GetItemData() const { return m_ListItemDataBase; }

    std::vector<std::shared_ptr<ItemBase>> m_ListItemDataBase;
};

} // namespace tumble
