#pragma once

#include "menus/SlotScript.h"

namespace tumble {

// The status screen's cell for the quick item. The screen says what it shows.
class QuickSlotScript : public SlotScript {
public:
    void SetQuickItem(std::shared_ptr<ItemBase> aItem);

    std::shared_ptr<ItemBase> m_QuickItem;
};

} // namespace tumble
