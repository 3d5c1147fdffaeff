#pragma once

#include "menus/items/Inventory.h"

namespace tumble {

// The seller's side of the shop. Buying never lessens the stock.
class NpcInventory : public Inventory {
public:
    static void Describe(TypeBuilder<NpcInventory>& aType);

    // Replaces the seller's items with these. Without a seller, the grid's own holder takes them.
    void AddNpcItems(const std::vector<int>& aItemIndexes);
    void DoBuySeletedItem() { UsingItemA(); }

    void SetSelectedItemInfo() override;
    void CreateInventorySlots(const ItemList& aItems, Ref<Entity> aLayer, bool aSelectable) override;
    void Refresh() override;
    void UsingItemA() override;
    void UsingItemB() override {}

    // A character that is never switched on and only carries the stock.
    Ref<CharacterObject> m_StockHolder;
};

} // namespace tumble
