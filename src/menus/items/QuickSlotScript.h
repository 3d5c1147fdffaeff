#pragma once

#include "menus/SlotScript.h"

namespace tumble {

// The status screen's cell for the quick item. The screen says what it shows.
class QuickSlotScript : public SlotScript {
public:
    static void Describe(TypeBuilder<QuickSlotScript>& aType);

    void SetQuickItem(std::shared_ptr<ItemBase> aItem);

    std::shared_ptr<ItemBase> m_QuickItem;
    // The faint picture of what belongs here.
    Ref<Entity> m_EmptyMark;
};

} // namespace tumble
