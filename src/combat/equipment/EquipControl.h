#pragma once

#include "combat/equipment/EquipBase.h"
#include "platform/objects/Component.h"

namespace tumble {

// Holds and shows one piece of equipment on an object of an actor's body.
class EquipControl : public Component {
public:
    // The number is an item index with aIsNpc, else a position in the wearer's inventory; -1 is nothing.
    virtual void ChangeEquipment(int aSlotNumber, bool aIsNpc) = 0;
    EquipBase& GetEquip() { return m_Equip; }
    const EquipBase& GetEquip() const { return m_Equip; }
    bool IsCaster() const { return IsCasterType(m_Equip.m_eWeaponType); }

    EquipBase m_Equip;
};

} // namespace tumble
