/*
 * Dresses the token in the saved equipment and looks, and shows what its hands hold. DressFromSave
 * goes through the slots, and EquipItem or ReleaseItem passes an item to Wear, which swaps it in
 * and hands its index to the hand or armour change. A slot must hold an item object before Wear is
 * called, because the old one's mIsEquip is cleared through the pointer.
 */
#include "world/map/PlayerPointControl.h"

#include "combat/equipment/EquipBase.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/GlobalStatic.h"
#include "data/items/ItemDataList.h"
#include "platform/graphics/SpriteView.h"
#include "save/PlayerDataManager.h"

namespace tumble {

void PlayerPointControl::DressFromSave()
{
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    for (std::size_t i = 0; i < kEquipmentSlotCount; ++i) {
        const auto lSlot = static_cast<eEQUIPMENT_SLOT_TYPE>(i);
        // The slot's number is also its position in the saved list, and -1 there stands for an
        // empty slot.
        const int lIndex = lSave.GetEquipmentItemIndexs()[i];
        lIndex == -1 ? ReleaseItem(lSlot) : EquipItem(lIndex, lSlot == eEQUIPMENT_SLOT_TYPE::LEFT_HAND);
    }
    ChangeHairStyle(lSave.GetHairStyle());
    ChangeBreadStyle(lSave.GetBreadStyle());
    ChangeHairColor(lSave.GetHairColor());
    ChangeSkinColor(lSave.GetSkinColor());
    ChangeGender(static_cast<eGENDER>(lSave.GetGender()));
}

void PlayerPointControl::EquipItem(int aIndex, bool aLeftHand)
{
    using enum eEQUIPMENT_SLOT_TYPE;
    const std::shared_ptr<ItemBase> lItem = ItemDataList::Instance().IndexToItem(aIndex)->CreateItem();
    std::optional<eEQUIPMENT_SLOT_TYPE> lSlot = ParseEnum<eEQUIPMENT_SLOT_TYPE>(EnumName(lItem->m_eItemType));
    if (lItem->m_eItemType == eITEM_TYPE::HAND) {
        // A bow takes both hands.
        const bool lBow = IsBowType(lItem->m_eWeaponType);
        // Refers to the item the left slot holds now, so it must not be read after
        // AllReleaseHandEquipment has replaced that item.
        const ItemBase& lLeft = *Equipment(LEFT_HAND);
        // Given a bow, or a right-hand item while a bow is in the left, both hands are emptied
        // first. The bow then goes to the left even when aLeftHand is false; the right-hand item
        // goes to the right.
        if (lBow || (!aLeftHand && lLeft.mIsEquip && IsBowType(lLeft.m_eWeaponType))) {
            AllReleaseHandEquipment();
        }
        lSlot = lBow || aLeftHand ? LEFT_HAND : RIGHT_HAND;
    }
    // Apart from hand items, a type that shares no name with a slot leaves the outfit unchanged.
    if (lSlot) {
        lItem->mIsEquip = true;
        Wear(*lSlot, lItem);
    }
}

void PlayerPointControl::ReleaseItem(eEQUIPMENT_SLOT_TYPE aSlot)
{
    // An empty slot holds a default item instead of null, so that Wear and EquipItem can
    // dereference it.
    Wear(aSlot, std::make_shared<ItemBase>());
}

void PlayerPointControl::Wear(eEQUIPMENT_SLOT_TYPE aSlot, const std::shared_ptr<ItemBase>& aItem)
{
    std::exchange(Equipment(aSlot), aItem)->mIsEquip = false;
    if (aSlot == eEQUIPMENT_SLOT_TYPE::LEFT_HAND) {
        DoChangeLeftHand(aItem->m_nIndex, true);
    } else if (aSlot == eEQUIPMENT_SLOT_TYPE::RIGHT_HAND) {
        DoChangeRightHand(aItem->m_nIndex, true);
    } else {
        DoChangeArmor(aItem->m_nIndex, aSlot, false, false);
    }
}

void PlayerPointControl::AllReleaseHandEquipment()
{
    ReleaseItem(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND);
    ReleaseItem(eEQUIPMENT_SLOT_TYPE::LEFT_HAND);
}

void PlayerPointControl::DoChangeRightHand(int aItemIndex, bool /*aDoReSetAnimation*/)
{
    ShowInHand(m_RightHandWeaponContoller, aItemIndex, true);
}

// Unlike anybody in a field, the token holds a shield in front too.
void PlayerPointControl::DoChangeLeftHand(int aItemIndex, bool /*aDoReSetAnimation*/)
{
    ShowInHand(m_LeftHandWeaponContoller, aItemIndex, true);
    if (const auto lView =
            m_LeftHandWeaponContoller ? m_LeftHandWeaponContoller->GetComponent<SpriteView>() : nullptr) {
        lView->SetSortingLayer(GlobalStatic::SORTING_LAYER_RIGHT_HAND_EQUIP);
    }
}

} // namespace tumble
