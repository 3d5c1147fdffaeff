/*
 * Builds the item grid, keeps its cells in step with the character's item list and looks items up
 * by row. SetUpInventoryObject finds the child objects, then Refresh makes one cell per row, and
 * the keyboard links follow after the frame. A row number serves as the index into both the item
 * list and mSlotList, with -1 for no selection. Refresh and UpdateSlots need mUsingObject to be
 * set, while GetItem answers null without it.
 */
#include "menus/items/Inventory.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "menus/items/InventoryItemSlotScript.h"
#include "platform/base/Strings.h"
#include "platform/content/Template.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiControl.h"
#include "platform/ui/controls/UiSlider.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/Purse.h"

namespace tumble {

void Inventory::Describe(TypeBuilder<Inventory>& aType)
{
    aType.Field("m_eInventoryMode", &Inventory::m_eInventoryMode)
        .Field("m_SlotTemplate", &Inventory::m_SlotTemplate)
        .Field("m_SlotContentLayer", &Inventory::m_SlotContentLayer)
        .Field("mMyGoldValue", &Inventory::mMyGoldValue)
        .Field("m_Result_Name", &Inventory::m_Result_Name)
        .Field("m_Result_Gender", &Inventory::m_Result_Gender)
        .Field("m_Result_Level", &Inventory::m_Result_Level)
        .Field("m_Result_Exp", &Inventory::m_Result_Exp)
        .Field("m_Result_HorizontalPower", &Inventory::m_Result_HorizontalPower)
        .Field("m_Result_VerticalPower", &Inventory::m_Result_VerticalPower)
        .Field("m_Result_BackSpinPower", &Inventory::m_Result_BackSpinPower)
        .Field("m_Result_BouncePower", &Inventory::m_Result_BouncePower)
        .Method("OnUsingItemA", &Inventory::OnUsingItemA)
        .Method("OnUsingItemB", &Inventory::OnUsingItemB)
        .Method("OnReleaseEquipment", &Inventory::OnReleaseEquipment)
        .Method("OnClose", &Inventory::OnClose)
        .Method("ScrollBarSet", &Inventory::ScrollBarSet)
        .Method("SelectSlot", &Inventory::SelectSlot);
}

void Inventory::SetUpInventoryObject()
{
    // The pairs hold references, so writing to lField sets the member itself. A child that is not
    // found leaves the member with the value it had.
    const std::pair<Ref<Entity>&, const char*> lChildren[] = {
        {m_UsingItemA, "UsingItemA"},
        {m_UsingItemB, "UsingItemB"},
        {m_EquipmentRelease, "EquipmentRelease"},
        {m_DraggedItemGameobject, "../DroppedItemIcon"},
        {m_Tooltip, "../Tooltip"},
        {m_SlotContentLayer, "SlotScrollView/Viewport/Content"},
    };
    for (const auto& [lField, lPath] : lChildren) {
        if (const Ref<Entity> lChild = GetEntity().FindChild(lPath)) {
            lField = lChild;
        }
    }
    m_VerticalScroll = GetPart<UiScrollbar>(GetEntity().FindChild("SlotScrollView/ScrollbarY"));
    m_BackGround = GetComponent<UiImage>();
    FindTooltipTexts();

    SetShown(m_DraggedItemGameobject, false);
    ScrollBarSet();
    // This comes after the search above because it hides the buttons and the tooltip that were
    // just found.
    ClearSelection();
}

void Inventory::ClearSelection()
{
    mSelectedSlotNumber = -1;
    SetButtons(false);
    CloseToolTip();
}

void Inventory::Refresh()
{
    CreateInventorySlots(mUsingObject->mInventoryOwnersItemList, m_SlotContentLayer, true);
    UpdateSlots();
}

void Inventory::CreateInventorySlots(const ItemList& aItems, Ref<Entity> aLayer, bool /*aSelectable*/)
{
    // The old cells go even when the new list is empty, so an emptied inventory leaves none
    // behind.
    ClearSlots();
    m_nMaxY = GlobalStatic::GetListLineSize(int(aItems.size()), m_nMaxX);
    if (aItems.empty()) {
        return;
    }
    for (int i = 0; i < std::ssize(aItems); ++i) {
        AddSlot(aLayer, i % m_nMaxX, i / m_nMaxX, i, aItems);
    }
    // The call runs later, when the grid or the layer may be gone, so it holds references to both
    // and tests them again.
    CommonGameEngine::Instance().CallAfterFrame([lGrid = Ref(this), aLayer] {
        if (lGrid && aLayer) {
            lGrid->LinkNavigation(aLayer);
        }
    });
}

// Answers null and adds nothing when there is no template or its copy has no slot script. The list
// is used only for its size, which gives the number of lines for placing the cell.
Ref<Entity> Inventory::AddSlot(Ref<Entity> aLayer, int aX, int aY, int aNumber, const ItemList& aItems)
{
    const Ref<Entity> lObject = m_SlotTemplate ? m_SlotTemplate->Instantiate() : nullptr;
    const Ref<InventoryItemSlotScript> lSlot = GetPart<InventoryItemSlotScript>(lObject);
    if (!lSlot) {
        return {};
    }
    PlaceSlot(*lObject, aLayer, aX, aY, GlobalStatic::GetListLineSize(int(aItems.size()), m_nMaxX));
    // The cell gets its row and its grid before OnUpdateInfo, so both are known when it first
    // draws itself.
    lSlot->m_nSlotNumber = aNumber;
    lSlot->m_Inventory = this;
    lSlot->OnUpdateInfo();
    mSlotList.push_back(lObject);
    return lObject;
}

// Linking puts the keyboard's selection on the first cell. That must not cost the grid the row that it has selected,
// nor in a shop take the focus from the other side.
void Inventory::LinkNavigation(const Ref<Entity>& aLayer)
{
    // With no row selected outside the shop the flag stays false, so the selection that linking
    // makes counts as a press on the first cell.
    m_bMovingFocus = mSelectedSlotNumber >= 0 || m_eInventoryMode == INVENTORY_MODE::SHOP;
    UiObjectUtility::Instance().SetSlotsNavigation(
        {aLayer, m_nMaxX, m_nMaxY, m_UsingItemA, m_UsingItemB, m_EquipmentRelease});
    m_bMovingFocus = false;
    FocusSelectedCell();
}

// Does nothing for -1 or for a row without a cell. The flag is up only during the selection, so
// that moving the focus back does not press the cell.
void Inventory::FocusSelectedCell()
{
    if (mSelectedSlotNumber >= 0 && mSelectedSlotNumber < std::ssize(mSlotList)) {
        m_bMovingFocus = true;
        Ui::Select(GetPart<UiControl>(mSlotList[mSelectedSlotNumber]));
        m_bMovingFocus = false;
    }
}

void Inventory::ClearSlots()
{
    // The list is emptied together with the objects, so no later loop meets a destroyed cell.
    DestroySlots(m_SlotContentLayer);
    mSlotList.clear();
}

void Inventory::UpdateSlots()
{
    // Keeps the selection inside a list that has shrunk: row 4 of five items becomes row 3 when
    // one is used up. An empty list gives -1, and a selection of -1 stays as it is.
    mSelectedSlotNumber = std::min(mSelectedSlotNumber, int(mUsingObject->mInventoryOwnersItemList.size()) - 1);
    for (const Ref<Entity>& lObject : mSlotList) {
        if (const Ref<SlotScript> lSlot = GetPart<SlotScript>(lObject)) {
            lSlot->OnUpdateInfo();
        }
    }
}

void Inventory::ScrollBarSet()
{
    if (m_VerticalScroll) {
        m_VerticalScroll->SetValue(1);
    }
}

void Inventory::OnFrame()
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    if (mMyGoldValue && lPlayer) {
        // The gold is the player's own, whichever character mUsingObject names, and is read every
        // frame so that it follows each sale or purchase.
        mMyGoldValue->SetText(ConstString("MineGold") + CoinsText(lPlayer->GetGold()));
    }
}

// Accepts any number, including the -1 of an empty selection, so callers need only test the result
// for null. The shared pointer returned keeps the item alive even if its row is removed meanwhile.
std::shared_ptr<ItemBase> Inventory::GetItem(int aRow) const
{
    if (!mUsingObject || aRow < 0 || aRow >= std::ssize(mUsingObject->mInventoryOwnersItemList)) {
        return nullptr;
    }
    return mUsingObject->mInventoryOwnersItemList[aRow];
}

// A row that does not exist counts as not equipped.
bool Inventory::IsEquiped(int aRow) const
{
    const std::shared_ptr<ItemBase> lItem = GetItem(aRow);
    return lItem && lItem->mIsEquip;
}

// These five types are the whole test, so a new kind of armor has to be added here to count as
// one.
bool Inventory::IsArmor(eITEM_TYPE aType)
{
    using enum ItemBase::eITEM_TYPE;
    return aType == HEAD_ARMOR || aType == UPPER_BODY_ARMOR || aType == LOWER_BODY_ARMOR || aType == GUNTLET_ARMOR ||
           aType == BOOTS_ARMOR;
}

} // namespace tumble
