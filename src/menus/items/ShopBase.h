#pragma once

#include "core/GameState.h"
#include "core/UIAutoLinkBase.h"

namespace tumble {

class Inventory;
class NpcInventory;
class UiControl;
class UiImage;

// The shop: the player's items and the seller's, side by side. One side has the focus, and with it the button.
class ShopBase : public UIAutoLinkBase {
public:
    static void Describe(TypeBuilder<ShopBase>& aType);

    void SetShopMenuFrame(SHOP_UI_KEY_STATE aState);
    // Gives that side the focus, and remembers its cell.
    void FocusCell(SHOP_UI_KEY_STATE aState, const Ref<UiControl>& aCell);
    void Close();

    void OnFadeInStart() override;
    void OnExit() override;
    void OnReflesh() override;
    bool OnBackButton() override;
    bool OnLeftHandButton() override;
    bool OnRightHandButton() override;
    bool OnEnterButton() override { return OnLeftHandButton(); }
    bool OnDirButton() override { return true; }

    Ref<NpcInventory> mNpcInventory;
    Ref<Inventory> mPlayerInventory;
    // The frames of the player's side and of the seller's.
    Ref<UiImage> mMyScrollView;
    Ref<UiImage> mShopScrollView;
    // The cell that last had the focus on each side.
    Ref<UiControl> m_LastInventorySelectObject;
    Ref<UiControl> m_LastShopSelectObject;

private:
    Inventory& GetFocusedGrid() const;
    Ref<UiControl>& LastCellOf(SHOP_UI_KEY_STATE aState);
};

} // namespace tumble
