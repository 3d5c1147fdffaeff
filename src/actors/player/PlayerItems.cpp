// The player's equipment and quick slot, both by position in the inventory.
#include "actors/player/PlayerBase.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/GlobalStatic.h"
#include "data/items/ItemDataList.h"
#include "platform/base/Strings.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

void PlayerBase::SetSaveDataToItemList()
{
    // The three lists are taken together, so items, enchant types and enchant levels come from the
    // same state of the slot.
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    m_listPlayerHavingItemIndex = lSave.GetListPlayerHavingItemIndex();
    m_listPlayerHavingItemEnchantType = lSave.GetListPlayerHavingItemEnchantType();
    m_listPlayerHavingItemEnchantLevel = lSave.GetListPlayerHavingItemEnchantLevel();
}

void PlayerBase::SetItems(bool aWithSave, bool aDoReSetAnimation)
{
    // The save has to come first: the next step replaces the player's lists with those of the
    // slot, and a change held only by the player would be lost.
    if (aWithSave) {
        PlayerDataManager::Instance().SavePlayData();
    }
    SetSaveDataToItemList();
    ItemListRefresh();
    // The worn items are let go after the rows are rebuilt and before the saved ones are put on,
    // so no slot keeps an item of the old list.
    ClearEquipments();
    WearSavedEquipment(aDoReSetAnimation);
    // Follows the equipment, because showing an empty right hand draws a blank icon, which the
    // arrow has to replace when a bow is worn.
    SetArrowsIcon();
    // The quick item is looked up again by its item index, since its position may have changed. If
    // no row is found, the slot becomes blank.
    SetQuickSlot(GetInventoryRow(GetInventorySlot(m_QuickSlot->m_nIndex)));
}

void PlayerBase::WearSavedEquipment(bool aDoReSetAnimation)
{
    const EquipmentNumbers lPositions = PlayerDataManager::Instance().GetEquipmentSlotNumbers();
    // Items go on in the order of the inventory, not of the slots.
    for (int lRow = 0; lRow < std::ssize(mInventoryOwnersItemList); ++lRow) {
        for (std::size_t i = 0; i < kEquipmentSlotCount; ++i) {
            const bool lLeft = static_cast<eEQUIPMENT_SLOT_TYPE>(i) == eEQUIPMENT_SLOT_TYPE::LEFT_HAND;
            // A left hand already filled is not replaced: if a bow from row 2 went there, a row 5
            // saved for the left hand is passed over.
            if (lPositions[i] == lRow && !(lLeft && m_Equipments[i]->mIsEquip)) {
                EquipItemSlotNumber(lRow, lLeft, aDoReSetAnimation);
            }
        }
    }
    // The second pass shows position -1 for each slot left empty, so that whatever was visible
    // there before comes off.
    for (std::size_t i = 0; i < kEquipmentSlotCount; ++i) {
        if (!m_Equipments[i]->mIsEquip) {
            ShowEquipment(-1, static_cast<eEQUIPMENT_SLOT_TYPE>(i), aDoReSetAnimation);
        }
    }
}

void PlayerBase::EquipItemSlotNumber(int aTargetSlotNumber, bool aLeftHand, bool aDoReSetAnimation)
{
    const int lSlot = SelectedItemTypeToEquipmentSlotIndex(aTargetSlotNumber);
    // An item that belongs to no equipment slot is ignored.
    if (lSlot == -1) {
        return;
    }
    UiObjectUtility::Instance().SetArrowEquip(false);
    const std::shared_ptr<ItemBase> lRow = GetInventoryRow(aTargetSlotNumber);
    if (lRow->mIsEquip) {
        return;
    }
    // A bow ignores aLeftHand, as it goes into the left hand either way.
    if (IsBowType(lRow->m_eWeaponType)) {
        EquipBow(aTargetSlotNumber, aDoReSetAnimation);
    } else if (lRow->m_eItemType == eITEM_TYPE::HAND && !aLeftHand) {
        const ItemBase& lLeft = *Equipment(eEQUIPMENT_SLOT_TYPE::LEFT_HAND);
        // A weapon for the right hand cannot be held beside a bow, so both hands are emptied
        // first. Other left-hand items stay.
        if (lLeft.mIsEquip && IsBowType(lLeft.m_eWeaponType)) {
            AllReleaseHandEquipment(aDoReSetAnimation);
        }
        Wear(aTargetSlotNumber, eEQUIPMENT_SLOT_TYPE::RIGHT_HAND, aDoReSetAnimation);
    } else {
        const bool lHeld = lRow->m_eItemType == eITEM_TYPE::HAND;
        // Armour goes by its own type and ignores aLeftHand.
        Wear(aTargetSlotNumber, lHeld ? eEQUIPMENT_SLOT_TYPE::LEFT_HAND : static_cast<eEQUIPMENT_SLOT_TYPE>(lSlot),
             aDoReSetAnimation);
    }
}

void PlayerBase::EquipBow(int aPosition, bool aDoReSetAnimation)
{
    // Wear replaces the item of one slot only, so the right hand has to be emptied here.
    AllReleaseHandEquipment(aDoReSetAnimation);
    Wear(aPosition, eEQUIPMENT_SLOT_TYPE::LEFT_HAND, aDoReSetAnimation);
    UiObjectUtility::Instance().SetArrowEquip(true);
    SetArrowsIcon();
}

void PlayerBase::Wear(int aPosition, eEQUIPMENT_SLOT_TYPE aSlot, bool aDoReSetAnimation)
{
    // A reference to the slot itself, so the assignment below changes what is worn. The old item
    // loses its mark first, while the slot still points to it. aPosition has to be an existing
    // row, because the row is used at once.
    std::shared_ptr<ItemBase>& lWorn = Equipment(aSlot);
    lWorn->mIsEquip = false;
    lWorn = GetInventoryRow(aPosition);
    lWorn->mIsEquip = true;
    lWorn->m_nSlotNumber = aPosition;
    ShowEquipment(aPosition, aSlot, aDoReSetAnimation);
}

void PlayerBase::ShowEquipment(int aPosition, eEQUIPMENT_SLOT_TYPE aSlot, bool aDoReSetAnimation)
{
    if (aSlot == eEQUIPMENT_SLOT_TYPE::LEFT_HAND) {
        DoChangeLeftHand(aPosition, aDoReSetAnimation);
    } else if (aSlot == eEQUIPMENT_SLOT_TYPE::RIGHT_HAND) {
        DoChangeRightHand(aPosition, aDoReSetAnimation);
    } else {
        DoChangeArmor(aPosition, aSlot, true, false);
    }
}

void PlayerBase::DoChangeRightHand(int aSlotNumber, bool aDoReSetAnimation)
{
    TakeIntoHand(m_RightHandWeaponContoller, aSlotNumber, aDoReSetAnimation);
}

void PlayerBase::DoChangeLeftHand(int aSlotNumber, bool aDoReSetAnimation)
{
    TakeIntoHand(m_LeftHandWeaponContoller, aSlotNumber, aDoReSetAnimation);
}

void PlayerBase::TakeIntoHand(Ref<HandEquipControl> aHand, int aSlotNumber, bool aDoReSetAnimation)
{
    if (!aHand) {
        return;
    }
    if (aDoReSetAnimation) {
        DoNormal(false);
    }
    ShowInHand(aHand, aSlotNumber, false);
    const std::shared_ptr<ItemBase> lRow = GetInventoryRow(aSlotNumber);
    // Position -1 has no row, and a blank item then stands in for it and clears the icon.
    UiObjectUtility::Instance().SetHandIconImage(lRow ? *lRow : ItemBase(), aHand->m_eHandType == eHAND_TYPE::LEFT);
}

void PlayerBase::SetArrowsIcon()
{
    // The bow is held in the left hand, which leaves the right-hand icon free to show the arrow.
    if (IsBowType(Equipment(eEQUIPMENT_SLOT_TYPE::LEFT_HAND)->m_eWeaponType)) {
        UiObjectUtility::Instance().SetHandIconImage(
            *ItemDataList::Instance().IndexToItem(GlobalStatic::ITEM_INDEX_ARROW), false);
    }
}

void PlayerBase::FillBlnkSlot(int aBlankSlotNumber)
{
    // The worn items keep their positions in step with the shortened list. When row 3 goes, an
    // item at 5 moves to 4, one at 2 stays, and the one at 3 is replaced by a blank.
    for (std::shared_ptr<ItemBase>& lWorn : m_Equipments) {
        if (lWorn->m_nSlotNumber == aBlankSlotNumber) {
            // The row that went was worn; its position now belongs to another.
            lWorn = std::make_shared<ItemBase>();
        } else if (lWorn->m_nSlotNumber > aBlankSlotNumber) {
            --lWorn->m_nSlotNumber;
        }
    }
    m_nQuickSlotItemNumber = GetInventorySlot(m_QuickSlot->m_nIndex);
}

void PlayerBase::SetQuickSlot(std::shared_ptr<ItemBase> aItemBase)
{
    // The old item loses its mark before the new one gets it, so setting the same row again leaves
    // it marked.
    m_QuickSlot->mIsEquip = false;
    m_QuickSlot = aItemBase ? std::move(aItemBase) : std::make_shared<ItemBase>();
    m_nQuickSlotItemNumber = GetInventorySlot(m_QuickSlot->m_nIndex);
    // The slot shares the inventory's own object where there is one, so the count shown follows
    // the row even if the caller passed another object with the same index.
    if (const std::shared_ptr<ItemBase> lRow = GetInventoryRow(m_nQuickSlotItemNumber)) {
        m_QuickSlot = lRow;
        lRow->mIsEquip = true;
    }
    // The slot is complete by now; without an icon only the display is skipped.
    if (!m_QuickSlotImage) {
        return;
    }
    m_QuickSlotImage->SetActive(m_QuickSlot->m_nIndex != -1);
    if (const Ref<UiImage> lIcon = m_QuickSlotImage->GetComponent<UiImage>()) {
        lIcon->SetSprite(GlobalStatic::ItemIndexToIconSprite(m_QuickSlot->m_nIndex, eITEM_TYPE::ONCE_USING));
    }
    ShowQuickCount();
}

void PlayerBase::ShowQuickCount()
{
    // Remembered before the text is looked up, so a HUD without a count does not make OnFrame try
    // again each frame.
    m_nShownQuickCount = m_QuickSlot->m_nValue;
    if (const Ref<Entity> lCount = m_QuickSlotImage ? m_QuickSlotImage->FindChild("Text") : nullptr) {
        lCount->GetComponent<UiText>()->SetText(ToText(m_nShownQuickCount));
    }
}

// Whatever else stands at hand stays there untouched.
void PlayerBase::UseQuickSlot()
{
    if (m_QuickSlot->HasQuickUse()) {
        UseUpRow(m_nQuickSlotItemNumber, 1, true);
    }
}

} // namespace tumble
