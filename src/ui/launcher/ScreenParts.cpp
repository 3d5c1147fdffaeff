/*
 * Reaches into screens that are already open and returns the parts other code works with, such as
 * inventories, menus and the text typed into a popup. Nothing is opened here: the functions rely
 * on references stored when the screens were opened, and they return an empty result when a screen
 * or part is absent. Callers therefore have to test what they get.
 */
#include "ui/UiObjectUtility.h"

#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "menus/character/StatUpControl.h"
#include "menus/items/EnchantBottomPanel.h"
#include "menus/items/EnchantSystemBase.h"
#include "menus/items/NpcInventory.h"
#include "menus/items/ShopBase.h"
#include "menus/skills/SkillsInfo.h"
#include "platform/ui/controls/UiInputField.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/travel/WayPointPopup.h"
#include "ui/travel/WayPointsBase.h"

namespace tumble {

namespace {

// The T on a child of a screen. When the screen or the child is missing, the matching warning is logged.
template <class T>
Ref<T> FindScreenPart(const Ref<UIBase>& aScreen, std::string_view aChild, std::string_view aNoScreen,
                      std::string_view aNoChild)
{
    // A missing screen and a missing child each log their own warning. A child that exists but has
    // no T gives an empty reference without a message here.
    const Ref<Entity> lChild = aScreen ? aScreen->GetEntity().FindChild(aChild) : nullptr;
    if (!lChild) {
        LogManager::PushString(aScreen ? aNoChild : aNoScreen, eLogType::Warning);
    }
    return GetPart<T>(lChild);
}

template <class T>
Ref<T> FindSmithyPart(const Ref<UIBase>& aSmithy, std::string_view aChild)
{
    // The same text serves both cases, so the log does not tell a closed smithy from one without
    // the panel.
    constexpr std::string_view kWarning = "lEnchantPanel is null.";
    return FindScreenPart<T>(aSmithy, aChild, kWarning, kWarning);
}

} // namespace

std::string UiObjectUtility::GetCommonPopupInputText() const
{
    const auto lField = GetPart<UiInputField>(mCurrentCommonPopup ? mCurrentCommonPopup->m_InputField : nullptr);
    // An empty string can mean that there is no popup, that it has no input field, or that nothing
    // was typed.
    return lField ? lField->GetText() : std::string();
}

Ref<Inventory> UiObjectUtility::GetCharStatusInventory() const
{
    return FindScreenPart<Inventory>(mCurrentPlayerCharStatusBase, GlobalStatic::UI_CHAR_STATUS_INVENTORY_PANEL,
                                     "m_InventoryMenu is null.", "lInventoryPanel is null.");
}

Ref<Inventory> UiObjectUtility::GetEnchantModeInventory() const
{
    return FindSmithyPart<Inventory>(mCurrentEnchantSystemBase, GlobalStatic::UI_MY_ENCHANT_PANEL);
}

Ref<EnchantBottomPanel> UiObjectUtility::GetEnchantModeBottomPanel() const
{
    return FindSmithyPart<EnchantBottomPanel>(mCurrentEnchantSystemBase, GlobalStatic::UI_BOTTOM_ENCHANT_PANEL);
}

Ref<StatUpControl> UiObjectUtility::GetStatUpMenu() const
{
    // This searches the open shop screen, not the popup that OpenStatUpPopup stores, so it finds
    // nothing while no shop is held.
    return FindScreenPart<StatUpControl>(mCurrentShopBase, GlobalStatic::UI_STATUP_UP_POPUP_MENU,
                                         "m_StatUpBase is null.", "MyShopPanel is null.");
}

Ref<NpcInventory> UiObjectUtility::GetShopNPCInventory() const
{
    return mCurrentShopBase ? mCurrentShopBase->mNpcInventory : nullptr;
}

Ref<Inventory> UiObjectUtility::GetShopPlayerInventory() const
{
    return mCurrentShopBase ? mCurrentShopBase->mPlayerInventory : nullptr;
}

Ref<WayPointPopup> UiObjectUtility::GetWayPointPopup() const
{
    // The popup is expected on the first child of the way point screen, so the order of the
    // children matters.
    return GetPart<WayPointPopup>(mCurrentWayPointBase ? mCurrentWayPointBase->GetEntity().GetChild(0) : nullptr);
}

Ref<SkillsInfo> UiObjectUtility::GetSkillsInfoUI() const
{
    return GetPart<SkillsInfo>(mMySkillInfoBase ? mMySkillInfoBase->GetChild(0) : nullptr);
}

bool UiObjectUtility::IsOpenedCharStatusBase() const
{
    // Holding the reference is not enough: a screen that is kept but switched off counts as
    // closed.
    return mCurrentPlayerCharStatusBase && mCurrentPlayerCharStatusBase->GetEntity().IsActiveSelf();
}

} // namespace tumble
