/*
 * Shows the item that the character wears in this cell's slot, or the empty mark when ShowItem
 * answers false. Until InitInventory of the screen supplies m_UsingObject, an update leaves the
 * cell unchanged.
 */
#include "menus/items/EquipmentSlotScript.h"

#include "actors/character/CharacterObject.h"
#include "menus/MenuParts.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void EquipmentSlotScript::Describe(TypeBuilder<EquipmentSlotScript>& aType)
{
    aType.Base<SlotScript>()
        .Field("m_eEquipType", &EquipmentSlotScript::m_eEquipType)
        .Field("m_EmptyMark", &EquipmentSlotScript::m_EmptyMark);
}

void EquipmentSlotScript::OnUpdateInfo()
{
    if (m_UsingObject) {
        SetShown(m_EmptyMark, !ShowItem(*m_UsingObject->Equipment(m_eEquipType)));
    }
}

} // namespace tumble
