/*
 * Links a drawn cell with one row of the Inventory above it. On an update the cell asks the grid
 * for its row's item and redraws the highlight and the small text. On a press it writes its row
 * number into the grid, claims the focus in the shop or at the smith, and lets the grid renew its
 * tooltip and buttons.
 */
#include "menus/items/InventoryItemSlotScript.h"

#include "actors/character/CharacterObject.h"
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "menus/items/EnchantSystemBase.h"
#include "menus/items/Inventory.h"
#include "menus/items/ShopBase.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/Ui.h"
#include "platform/ui/controls/UiControl.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

void InventoryItemSlotScript::Describe(TypeBuilder<InventoryItemSlotScript>& aType)
{
    aType.Base<SlotScript>().Method("OnSlotSelected", &InventoryItemSlotScript::OnSlotSelected);
}

void InventoryItemSlotScript::OnInitializeInfo()
{
    m_Inventory = GetEntity().GetComponentAbove<Inventory>();
}

void InventoryItemSlotScript::OnUpdateInfo()
{
    const std::shared_ptr<ItemBase> lItem = m_Inventory ? m_Inventory->GetItem(m_nSlotNumber) : nullptr;
    if (lItem) {
        UpdateHighlight();
        ShowSmallText(ShowItem(*lItem) ? GetSmallText(*lItem) : "");
    }
}

void InventoryItemSlotScript::UpdateHighlight()
{
    const bool lSelected = m_Inventory->mSelectedSlotNumber == m_nSlotNumber;
    const Ref<EnchantSystemBase> lSmith = UiObjectUtility::Instance().mCurrentEnchantSystemBase;
    if (lSmith && lSelected) {
        // The cell that the smith remembers may have gone with a rebuild of the grid.
        lSmith->m_SelectedSlot = GetComponent<UiControl>();
    }
    Highlight(GetEntity(), lSelected);
}

std::string InventoryItemSlotScript::GetSmallText(const ItemBase& aItem) const
{
    if (aItem.m_eItemType == eITEM_TYPE::ONCE_USING || aItem.m_eItemType == eITEM_TYPE::MATERIAL) {
        return ToText(aItem.m_nValue);
    }
    if (!aItem.mIsEquip) {
        return {};
    }
    // LE needs a hand item whose row number equals that of the item in the left hand; rows are
    // compared, not item objects. Anything else that is equipped shows E.
    const ItemBase& lLeftHand = *m_Inventory->mUsingObject->Equipment(eEQUIPMENT_SLOT_TYPE::LEFT_HAND);
    return ConstString(aItem.m_eItemType == eITEM_TYPE::HAND && lLeftHand.m_nSlotNumber == m_nSlotNumber ? "LE" : "E");
}

void InventoryItemSlotScript::OnSlotDown()
{
    // A press may come before the grid has been found, so the search is made again here.
    if (!m_Inventory) {
        OnInitializeInfo();
    }
    if (m_Inventory) {
        m_Inventory->mSelectedSlotNumber = m_nSlotNumber;
        // The focus must come first: in the shop it shows all the buttons of the focused side, and
        // SetSelectedItemInfo then narrows them to the one that fits the item.
        TakeFocus();
        m_Inventory->SetSelectedItemInfo();
    }
}

void InventoryItemSlotScript::OnSlotSelected()
{
    // Selections that the grid makes while it moves the focus itself are not presses.
    if (Ui::IsFocusShown() && m_Inventory && !m_Inventory->IsMovingFocus()) {
        OnSlotDown();
    }
}

void InventoryItemSlotScript::TakeFocus()
{
    const UiObjectUtility& lUi = UiObjectUtility::Instance();
    // Both sides of the shop use this class, so the name of the grid's entity tells them apart. A
    // grid with another name leaves the focus alone.
    const std::string& lPanel = m_Inventory->GetEntity().GetName();
    const INVENTORY_MODE lMode = m_Inventory->m_eInventoryMode;

    if (lMode == INVENTORY_MODE::SHOP && lUi.mCurrentShopBase) {
        if (lPanel == GlobalStatic::UI_MY_SHOP_PANEL) {
            lUi.mCurrentShopBase->FocusCell(SHOP_UI_KEY_STATE::MINE, GetComponent<UiControl>());
        } else if (lPanel == GlobalStatic::UI_NPC_SHOP_PANEL) {
            lUi.mCurrentShopBase->FocusCell(SHOP_UI_KEY_STATE::THEIRS, GetComponent<UiControl>());
        }
    } else if (lMode == INVENTORY_MODE::BLACK_SMITH && lUi.mCurrentEnchantSystemBase &&
               lPanel == GlobalStatic::UI_MY_ENCHANT_PANEL) {
        lUi.mCurrentEnchantSystemBase->m_SelectedSlot = GetComponent<UiControl>();
        lUi.mCurrentEnchantSystemBase->SetEnchantMenu(BLACK_SMITH_UI_KEY_STATE::INVENTORY);
    }
}

} // namespace tumble
