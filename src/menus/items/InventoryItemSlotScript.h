#pragma once

#include "menus/SlotScript.h"

namespace tumble {

class Inventory;

// The cell that shows one row of a character's items. Pressing it selects the row and gives its side the focus.
class InventoryItemSlotScript : public SlotScript {
public:
    static void Describe(TypeBuilder<InventoryItemSlotScript>& aType);

    void OnInitializeInfo() override;
    void OnUpdateInfo() override;
    void OnSlotDown() override;
    // The keyboard's selection has arrived here, which counts as a press.
    void OnSlotSelected();

    std::shared_ptr<ItemBase> m_InventoryItem;
    Ref<Inventory> m_Inventory;

private:
    void UpdateHighlight();
    std::string GetSmallText(const ItemBase& aItem) const;
    void TakeFocus();
};

} // namespace tumble
