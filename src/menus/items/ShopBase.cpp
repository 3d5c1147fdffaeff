/*
 * Runs the shop screen by keeping one of two grids in focus. The focus lives in CommonGameEngine,
 * so this screen and its cells read and change the same state. Pressing a cell goes through
 * FocusCell, the right hand key swaps sides, and the left hand key sells or buys on the focused
 * side.
 */
#include "menus/items/ShopBase.h"

#include "core/CommonGameEngine.h"
#include "core/audio/MusicManager.h"
#include "core/resources/ResourceLoader.h"
#include "menus/items/InventoryItemSlotScript.h"
#include "menus/items/NpcInventory.h"
#include "platform/graphics/Sprite.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/controls/UiControl.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

namespace {

SHOP_UI_KEY_STATE& Focus()
{
    return CommonGameEngine::Instance().mShopInvenState;
}

void ShowSide(UiImage& aFrame, Inventory& aGrid, bool aFocused)
{
    const char* lFrame = aFocused ? "Game/Gui/UIParts/ButtonFrame01" : "Game/Gui/UIParts/ButtonFrame02";
    aFrame.SetSprite(ResourceLoader::Instance().LoadFromAsset<Sprite>(lFrame));
    // On the focused side this shows every button, so a caller that wants just the fitting one
    // must call SetSelectedItemInfo afterwards, as a pressed cell does.
    aGrid.SetButtons(aFocused);
}

} // namespace

void ShopBase::Describe(TypeBuilder<ShopBase>& aType)
{
    aType.Base<UIAutoLinkBase>()
        .Field("mNpcInventory", &ShopBase::mNpcInventory)
        .Field("mPlayerInventory", &ShopBase::mPlayerInventory)
        .Field("mMyScrollView", &ShopBase::mMyScrollView)
        .Field("mShopScrollView", &ShopBase::mShopScrollView)
        .Method("Close", &ShopBase::Close);
}

void ShopBase::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    SetShopMenuFrame(Focus());
}

void ShopBase::OnExit()
{
    UiObjectUtility::Instance().mCurrentShopBase = nullptr;
    UIBase::OnExit();
    MusicManager::Instance().BGMStop();
}

void ShopBase::OnReflesh()
{
    UIBase::OnReflesh();
    mNpcInventory->Refresh();
    mPlayerInventory->Refresh();

    // After a sale another row lies under the selection, or none.
    Inventory& lGrid = GetFocusedGrid();
    lGrid.GetSelectedItem() ? lGrid.SetSelectedItemInfo() : lGrid.ClearSelection();
    // The cells have just been refreshed, so selecting one waits until the frame is over. The
    // lambda keeps a Ref of its own, as the local reference will be gone by then.
    CommonGameEngine::Instance().CallAfterFrame([lGrid = Ref(lGrid)] { lGrid->FocusSelectedCell(); });
}

void ShopBase::SetShopMenuFrame(SHOP_UI_KEY_STATE aState)
{
    ShowSide(*mMyScrollView, *mPlayerInventory, aState == SHOP_UI_KEY_STATE::MINE);
    ShowSide(*mShopScrollView, *mNpcInventory, aState == SHOP_UI_KEY_STATE::THEIRS);
}

void ShopBase::FocusCell(SHOP_UI_KEY_STATE aState, const Ref<UiControl>& aCell)
{
    Focus() = aState;
    LastCellOf(aState) = aCell;
    SetShopMenuFrame(aState);
}

Inventory& ShopBase::GetFocusedGrid() const
{
    return Focus() == SHOP_UI_KEY_STATE::MINE ? *mPlayerInventory : *mNpcInventory;
}

Ref<UiControl>& ShopBase::LastCellOf(SHOP_UI_KEY_STATE aState)
{
    // Returned by reference, because callers also assign the remembered cell through it.
    return aState == SHOP_UI_KEY_STATE::MINE ? m_LastInventorySelectObject : m_LastShopSelectObject;
}

void ShopBase::Close()
{
    UiObjectUtility::Instance().CloseLastUI();
}

bool ShopBase::OnBackButton()
{
    Close();
    return true;
}

bool ShopBase::OnLeftHandButton()
{
    Focus() == SHOP_UI_KEY_STATE::MINE ? mPlayerInventory->DoSellSeletedItem() : mNpcInventory->DoBuySeletedItem();
    return true;
}

bool ShopBase::OnRightHandButton()
{
    const Ref<UiControl> lCell = Ui::GetSelected();
    // With the selection on something other than an item cell, the key is consumed and the sides
    // stay.
    if (!lCell || !lCell->GetComponent<InventoryItemSlotScript>()) {
        return true;
    }
    // Must come before the focus flips, or the cell would be stored for the wrong side.
    LastCellOf(Focus()) = lCell;
    Focus() = Focus() == SHOP_UI_KEY_STATE::MINE ? SHOP_UI_KEY_STATE::THEIRS : SHOP_UI_KEY_STATE::MINE;
    SetShopMenuFrame(Focus());
    // A side that has not been visited has no cell yet, and the selection then stays where it was.
    if (const Ref<UiControl> lOther = LastCellOf(Focus())) {
        Ui::Select(lOther);
    }
    return true;
}

} // namespace tumble
