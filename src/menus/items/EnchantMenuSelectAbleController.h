#pragma once

#include "menus/items/Inventory.h"

namespace tumble {

// One of the smith's ore buttons. Selecting it chooses its ore.
class EnchantMenuSelectAbleController : public Component {
public:
    static void Describe(TypeBuilder<EnchantMenuSelectAbleController>& aType);

    void OnSelect();

    ENCHANT_MODE m_CurrentEnchantMode = ENCHANT_MODE::NONE;

private:
    void OnFrame() override;
};

} // namespace tumble
