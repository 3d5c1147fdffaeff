/*
 * Takes the snapshot of the equipped bow first, then builds its text index from it, such as e0042
 * for item 42.
 */
#include "combat/equipment/BowWeaponControl.h"

#include "core/LogManager.h"
#include "platform/base/Strings.h"

namespace tumble {

void BowWeaponControl::ChangeEquipment(int aSlotNumberOrItemIndex, bool aIsNpc)
{
    LogManager::PushString("ChangeBowWeapon : " + ToText(aSlotNumberOrItemIndex));
    FillEquip(aSlotNumberOrItemIndex, aIsNpc);
    m_StrBowIndex = "e" + ToText(m_Equip.m_nEquipItemIndex, "0000");
    LogManager::PushString("ChangeBowWeapon str : " + m_StrBowIndex);
}

} // namespace tumble
