#pragma once

#include "actors/CharacterEnums.h"
#include "combat/equipment/EquipControl.h"

namespace tumble {

class SpriteView;

// Draws the armour of one slot, by giving sprites to views that sit on the body's parts, each sorted just above
// the part it covers. Clips re-sort the parts, so the orders are applied again every frame.
class ArmorEquipControl : public EquipControl {
public:
    void ChangeEquipment(int /*aSlotNumber*/, bool /*aIsPlayer*/) override {}
    // The number is an inventory position with aIsPlayer, else an item index; -1 takes the armour off.
    void ChangeArmor(int aSlotNumberOrItemIndex, eEQUIPMENT_SLOT_TYPE aEquipType, Ref<CharacterObject> aCharacterObject,
                     bool aIsPlayer);
    void ResetEquipImage(int aIndex, eEQUIPMENT_SLOT_TYPE aEquipType, bool aIsPlayer);
    void SortRefresh(int aIndex, eEQUIPMENT_SLOT_TYPE aEquipType, bool aIsPlayer);

    Ref<CharacterObject> mCharacterObject;
    eEQUIPMENT_SLOT_TYPE mEquipType = eEQUIPMENT_SLOT_TYPE::HEAD_ARMOR;
    bool mIsPlayer = false;

private:
    // A view that shows a piece of armour, and that of the body part under it.
    struct Piece {
        Ref<SpriteView> view;
        Ref<SpriteView> covered;
    };

    // One drawing, or one refresh, of the slot.
    struct Pass {
        int index = -1;
        bool isPlayer = false;
        bool isOnlyRefresh = false;
    };

    void OnLateFrame() override;

    void SetUpParts();
    void Change(eEQUIPMENT_SLOT_TYPE aEquipType, const Pass& aPass);
    void DoHeadChange(const Pass& aPass);
    void DoUpperBodyChange(const Pass& aPass);
    void DoLowerBodyChange(const Pass& aPass);
    void DoGauntletChange(const Pass& aPass);
    void DoBootsChange(const Pass& aPass);
    static void Draw(const Pass& aPass, const Piece& aPiece, int aOrderAbove, std::string_view aSuffix);
    bool IsOnePiece() const;

    // The table's row of the item drawn; none before the first.
    std::shared_ptr<ItemBase> m_Row;
    Piece m_Own;
    Piece lL_Boots;
    Piece lR_Boots;
    Piece lPlayer_L_ForeArm_L_Gauntlet;
    Piece lPlayer_R_ForeArm_R_Gauntlet;
    Piece lLowerBodyPart_L_Tight;
    Piece lLowerBodyPart_R_Tight;
    Piece lLowerBodyPart_L_Legs;
    Piece lLowerBodyPart_R_Legs;
    Piece lUpperBodyPart_L_Arm;
    Piece lUpperBodyPart_R_Arm;
};

} // namespace tumble
