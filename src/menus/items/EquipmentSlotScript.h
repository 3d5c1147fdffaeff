#pragma once

#include "actors/CharacterEnums.h"
#include "menus/SlotScript.h"

namespace tumble {

class CharacterObject;

// The cell that shows what a character wears in one equipment slot.
class EquipmentSlotScript : public SlotScript {
public:
    static void Describe(TypeBuilder<EquipmentSlotScript>& aType);

    void OnUpdateInfo() override;

    eEQUIPMENT_SLOT_TYPE m_eEquipType = eEQUIPMENT_SLOT_TYPE::HEAD_ARMOR;
    Ref<CharacterObject> m_UsingObject;
    // The faint picture of what belongs here.
    Ref<Entity> m_EmptyMark;
};

} // namespace tumble
