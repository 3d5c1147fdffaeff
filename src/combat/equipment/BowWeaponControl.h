#pragma once

#include "combat/equipment/HandEquipControl.h"

namespace tumble {

// A hand control that only records which bow is held, and draws nothing.
class BowWeaponControl : public HandEquipControl {
public:
    void ChangeEquipment(int aSlotNumberOrItemIndex, bool aIsNpc) override;
    const std::string& GetBowIndexStr() const { return m_StrBowIndex; }

    std::string m_StrBowIndex;
};

} // namespace tumble
