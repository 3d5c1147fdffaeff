#pragma once

#include "data/items/ItemBase.h"
#include "platform/objects/Component.h"

namespace tumble {

class CharacterObject;
class CharStatusBase;
class Template;
class UiImage;
class UiScrollbar;
class UiText;

enum class INVENTORY_MODE { NORMAL, SHOP, BLACK_SMITH };
// The ore chosen at the smith's.
enum class ENCHANT_MODE { NONE, UPGRADE, FLAME, THUNDER, NORMAL };

// What a weapon's upgrade levels add to its forward power; nothing for anything else.
float WeaponUpgradeGain(const ItemBase& aItem);
// The item's name, with its upgrade level once it has one ("Sabre+2").
std::string NameWithUpgrade(const ItemBase& aItem);

// The item grid of the status screen, the shop and the smith: a cell for each row of a character's live item list,
// a tooltip for the selected row, and three buttons of which the row and the mode decide which one shows.
// Equipping acts at once. Selling, using and smithing only ask; the event mailbox does the work.
class Inventory : public Component {
public:
    using ItemList = std::vector<std::shared_ptr<ItemBase>>;

    // The template lays the cells out, so these and the cell size only describe a grid.
    static constexpr int CONST_SLOT_OFFSET_X = -110;
    static constexpr int CONST_SLOT_OFFSET_Y = -35;

    static void Describe(TypeBuilder<Inventory>& aType);

    // The grid
    void SetUpInventoryObject();
    virtual void Refresh();
    virtual void CreateInventorySlots(const ItemList& aItems, Ref<Entity> aLayer, bool aSelectable);
    Ref<Entity> AddSlot(Ref<Entity> aLayer, int aX, int aY, int aNumber, const ItemList& aItems);
    void ClearSlots();
    void UpdateSlots();
    // No row, and so no tooltip and no button.
    void ClearSelection();
    void ScrollBarSet();
    void SelectSlot() { ScrollBarSet(); }
    int GetSelectedSlotNumber() const { return mSelectedSlotNumber; }
    void SetSelectedSlotNumber(int aNumber) { mSelectedSlotNumber = aNumber; }
    virtual void SetSelectedIndex(int /*aX*/, int /*aY*/) {}
    // Puts the keyboard's selection on the selected row's cell.
    void FocusSelectedCell();
    // Whether the grid itself is moving the keyboard's selection, which then presses no cell.
    bool IsMovingFocus() const { return m_bMovingFocus; }

    // The tooltip and the buttons
    virtual void SetSelectedItemInfo();
    virtual void SetSelectedItemInfoShopMode();
    virtual void SetSelectedItemInfoEnchantMode();
    void DoRefreshToolTip();
    // Shows the button that suits the selected item.
    void SetItemInfo();
    // Fills the tooltip. Answers whether there is anything to show.
    bool SetStatInvenDesc();
    void SetSellingText();
    void CloseToolTip();
    void SetButtons(bool aShow);

    // The actions
    void OnUsingItemA() { UsingItemA(); }
    void OnUsingItemB() { UsingItemB(); }
    void OnReleaseEquipment() { ReleaseEquipment(); }
    void DoSellSeletedItem() { UsingItemA(); }
    // Sells, asks the smith, equips (a weapon to the left hand) or uses.
    virtual void UsingItemA();
    // Equips to the right hand, or makes a one-use item the quick item.
    virtual void UsingItemB();
    void ReleaseEquipment();
    virtual void OnClose();
    void LeftKey();
    void RightKey();
    void OnCallSelectedMenu();

    // Using things up
    void UseOnceUsingItem(int aSlot, bool aDoReSetAnimation);
    void UseOnceUsingItem();
    // False, with nothing changed, when there are too few or the item cannot be used up.
    bool UsingItemFromIndex(int aIndex, int aUsingCount);

    bool IsEquiped(int aRow) const;
    static bool IsArmor(ItemBase::eITEM_TYPE aType);
    // Null when there is no such row.
    std::shared_ptr<ItemBase> GetItem(int aRow) const;
    std::shared_ptr<ItemBase> GetSelectedItem() const { return GetItem(mSelectedSlotNumber); }

    // The screen that holds the grid; the shop's grids have none.
    Ref<CharStatusBase> m_CurrentCharStatusBase;
    Ref<CharacterObject> mUsingObject;
    INVENTORY_MODE m_eInventoryMode = INVENTORY_MODE::NORMAL;
    ENCHANT_MODE m_eEnchantMode = ENCHANT_MODE::NONE;
    int mSelectedSlotNumber = -1;

    std::vector<Ref<Entity>> mSlotList;
    AssetRef<Template> m_SlotTemplate;
    int m_nSlotPixelSize = 55;
    int m_nMaxX = 6;
    int m_nMaxY = 0;
    Ref<Entity> m_SlotContentLayer;
    Ref<UiScrollbar> m_VerticalScroll;
    Ref<UiImage> m_BackGround;

    // Nothing starts a drag, so its icon stays hidden.
    Ref<Entity> m_DraggedItemGameobject;
    bool m_bDraggingItem = false;
    std::shared_ptr<ItemBase> m_DraggedItem;
    int m_nIndexOfDraggedItem = 0;

    Ref<Entity> m_UsingItemA;
    Ref<Entity> m_UsingItemB;
    Ref<Entity> m_EquipmentRelease;

    Ref<Entity> m_Tooltip;
    Ref<UiText> m_ToolTipItemName;
    Ref<UiText> m_ToolTip_VerticalPowerCaption;
    Ref<UiText> m_ToolTip_HorizontalPowerCaption;
    Ref<UiText> m_ToolTip_BackSpinPowerCaption;
    Ref<UiText> m_ToolTip_BouncePowerCaption;
    Ref<UiText> m_ToolTip_VerticalPower;
    Ref<UiText> m_ToolTip_HorizontalPower;
    Ref<UiText> m_ToolTip_BackSpinPower;
    Ref<UiText> m_ToolTip_BouncePower;

    // The character's summary, which the status screen fills.
    Ref<UiText> m_Result_Name;
    Ref<UiText> m_Result_Gender;
    Ref<UiText> m_Result_Level;
    Ref<UiText> m_Result_Exp;
    Ref<UiText> m_Result_VerticalPower;
    Ref<UiText> m_Result_HorizontalPower;
    Ref<UiText> m_Result_BackSpinPower;
    Ref<UiText> m_Result_BouncePower;
    Ref<UiText> mMyGoldValue;

protected:
    // Shows that button alone, with the text of that key.
    void ShowOnlyButton(const Ref<Entity>& aButton, std::string_view aCaptionKey);
    void ShowToolTip();

private:
    void OnFrame() override;

    void LinkNavigation(const Ref<Entity>& aLayer);
    void FindTooltipTexts();
    void RefreshHost() const;
    // The text key of what the smith does with the chosen ore; empty without one.
    std::string_view GetSmithingKey() const;
    void AskToSell(const ItemBase& aItem) const;
    // Answers false when the action ends without the redraw and the save.
    bool AskTheSmith(const ItemBase& aItem) const;
    void EquipOrUse(const ItemBase& aItem) const;
    void EmptyEquipmentSlot() const;
    bool UseOneUnit(int aRow, bool aDoReSetAnimation);

    bool m_bMovingFocus = false;
};

} // namespace tumble
