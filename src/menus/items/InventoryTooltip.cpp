/*
 * Fills the tooltip of the selected item and decides which action button is offered.
 * SetSelectedItemInfo is the way in: it draws the general tooltip and button, then lets the
 * current mode replace the button with one for selling or smithing. ShowToolTip fills the texts
 * and shows the panel only if there was something to describe. FindTooltipTexts has to run before
 * any of this, since the bonus texts are used directly.
 */
#include "menus/items/Inventory.h"

#include "combat/equipment/EquipBase.h"
#include "core/ObjectSearch.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "menus/items/CharStatusBase.h"
#include "platform/base/Strings.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "world/rules/Prices.h"
#include "world/rules/Purse.h"

namespace tumble {

float WeaponUpgradeGain(const ItemBase& aItem)
{
    // The gain is worked out from the first bonus and the level. Other types give 0, which keeps
    // the gain out of the tooltip.
    return aItem.m_eItemType == eITEM_TYPE::HAND ? UpgradeGain(aItem.m_nData1, aItem.m_nUpgradeLevel) : 0;
}

std::string NameWithUpgrade(const ItemBase& aItem)
{
    const std::string lName = aItem.GetCurrentLocalName();
    return aItem.m_nUpgradeLevel > 0 ? Format("{0}+{1}", lName, aItem.m_nUpgradeLevel) : lName;
}

void Inventory::FindTooltipTexts()
{
    // The paths must match the tooltip's child names. Each Value lies beneath its caption, so
    // moving a caption in the tree changes two paths.
    const auto lFind = [this](std::string_view aPath) { return GetPart<UiText>(m_Tooltip->FindChild(aPath)); };
    m_ToolTipItemName = lFind("ItemName");
    m_ToolTip_HorizontalPowerCaption = lFind("Bonuses/Forward");
    m_ToolTip_HorizontalPower = lFind("Bonuses/Forward/Value");
    m_ToolTip_VerticalPowerCaption = lFind("Bonuses/Upward");
    m_ToolTip_VerticalPower = lFind("Bonuses/Upward/Value");
    m_ToolTip_BackSpinPowerCaption = lFind("Bonuses/Spin");
    m_ToolTip_BackSpinPower = lFind("Bonuses/Spin/Value");
    m_ToolTip_BouncePowerCaption = lFind("Bonuses/Bounce");
    m_ToolTip_BouncePower = lFind("Bonuses/Bounce/Value");
}

void Inventory::SetSelectedItemInfo()
{
    const std::shared_ptr<ItemBase> lItem = GetSelectedItem();
    if (!lItem) {
        return;
    }
    // This has to precede the branches, because it picks a button of its own. On the status screen
    // that choice stands; the other modes override it.
    DoRefreshToolTip();

    if (m_eInventoryMode == INVENTORY_MODE::BLACK_SMITH) {
        SetSelectedItemInfoEnchantMode();
    } else if (m_eInventoryMode == INVENTORY_MODE::NORMAL) {
        RefreshHost();
    } else if (lItem->mIsEquip) {
        ShowOnlyButton(m_EquipmentRelease, "EquipmentRelease");
        SetSellingText();
    } else {
        SetSelectedItemInfoShopMode();
    }
}

void Inventory::SetSelectedItemInfoShopMode()
{
    if (GetSelectedItem()) {
        ShowOnlyButton(m_UsingItemA, "Sell");
        SetSellingText();
        ShowToolTip();
    }
    RefreshHost();
}

void Inventory::SetSelectedItemInfoEnchantMode()
{
    const std::shared_ptr<ItemBase> lItem = GetSelectedItem();
    if (!lItem) {
        return;
    }
    // Clears the button and tooltip that the general refresh has just shown. Only hand items get
    // them back, and with no enchant mode chosen even those get the tooltip without a button.
    SetButtons(false);
    CloseToolTip();
    if (lItem->m_eItemType == eITEM_TYPE::HAND) {
        if (m_eEnchantMode != ENCHANT_MODE::NONE) {
            ShowOnlyButton(m_UsingItemA, GetSmithingKey());
        }
        ShowText(m_Tooltip, "ItemIsCanEnchant",
                 ConstString(lItem->m_bIsCanEnchant ? "IsCanEnchant" : "IsCanNotEnchant"));
        ShowToolTip();
    }
    RefreshHost();
}

std::string_view Inventory::GetSmithingKey() const
{
    switch (m_eEnchantMode) {
    case ENCHANT_MODE::UPGRADE:
        return "Upgrade";
    case ENCHANT_MODE::FLAME:
    case ENCHANT_MODE::THUNDER:
        return "Enchant";
    case ENCHANT_MODE::NORMAL:
        return "UnEnchant";
    default:
        return {};
    }
}

void Inventory::RefreshHost() const
{
    if (m_CurrentCharStatusBase) {
        m_CurrentCharStatusBase->SetStatusValueInfo();
    }
}

void Inventory::DoRefreshToolTip()
{
    SetItemInfo();
    ShowToolTip();
}

void Inventory::SetItemInfo()
{
    const std::shared_ptr<ItemBase> lItem = GetSelectedItem();
    if (!lItem) {
        return;
    }
    SetButtons(false);

    const eITEM_TYPE lType = lItem->m_eItemType;
    if (lItem->GetCurrentLocalName().empty()) {
        CloseToolTip();
    } else if (lItem->HasQuickUse()) {
        ShowOnlyButton(m_UsingItemA, "Use");
    } else if (lType == eITEM_TYPE::HAND || lType == eITEM_TYPE::RING || IsArmor(lType)) {
        // Of the equippable items only hand items other than bows go to B. A bow, a ring or armor
        // gets its Equip caption on A, which UsingItemA answers through EquipOrUse.
        const bool lToRightHand = lType == eITEM_TYPE::HAND && !IsBowType(lItem->m_eWeaponType);
        if (lItem->mIsEquip) {
            ShowOnlyButton(m_EquipmentRelease, "EquipmentRelease");
        } else {
            ShowOnlyButton(lToRightHand ? m_UsingItemB : m_UsingItemA, "Equip");
        }
    }
}

bool Inventory::SetStatInvenDesc()
{
    const std::shared_ptr<ItemBase> lItem = GetSelectedItem();
    // The result tells ShowToolTip whether to show the panel. On false the old texts stay as they
    // were.
    if (!lItem || lItem->m_eItemType == eITEM_TYPE::NOT_SET) {
        return false;
    }
    ShowText(m_ToolTipItemName, NameWithUpgrade(*lItem));
    ShowText(m_Tooltip, "ItemDesc", lItem->GetCurrentLocalDesc());

    const std::tuple<Ref<UiText>, Ref<UiText>, float> lBonuses[] = {
        {m_ToolTip_HorizontalPowerCaption, m_ToolTip_HorizontalPower, lItem->m_nData1},
        {m_ToolTip_VerticalPowerCaption, m_ToolTip_VerticalPower, lItem->m_nData2},
        {m_ToolTip_BackSpinPowerCaption, m_ToolTip_BackSpinPower, lItem->m_nData3},
        {m_ToolTip_BouncePowerCaption, m_ToolTip_BouncePower, lItem->m_nData4},
    };
    for (const auto& [lCaption, lValue, lBonus] : lBonuses) {
        // Set on every pass, since the same captions serve the next item, which may be of another
        // type.
        lCaption->GetEntity().SetActive(lItem->m_eItemType != eITEM_TYPE::ONCE_USING);
        lValue->SetText(ToText(lBonus));
    }
    // The blow takes the smith's levels on its forward power.
    if (const float lGain = WeaponUpgradeGain(*lItem); lGain > 0) {
        // A base of 10 with a gain of 2 reads as 10 followed by a cyan +2, not as 12.
        m_ToolTip_HorizontalPower->SetText(Format("{0}<color=cyan>+{1}</color>", lItem->m_nData1, lGain));
    }
    return true;
}

void Inventory::SetSellingText()
{
    if (const std::shared_ptr<ItemBase> lItem = GetSelectedItem()) {
        const std::string lOffer = Format(ConstString("SellingTo"), CoinsText(SellingPrice(lItem->m_nPrice)));
        // A negative price means not for sale, the same rule that AskToSell applies.
        ShowText(m_Tooltip, "ItemPrice", lItem->m_nPrice < 0 ? ConstString("Cannotsell2") : lOffer);
    }
}

void Inventory::ShowToolTip()
{
    SetShown(m_Tooltip, SetStatInvenDesc());
}

void Inventory::CloseToolTip()
{
    SetShown(m_Tooltip, false);
}

void Inventory::SetButtons(bool aShow)
{
    for (const Ref<Entity>& lButton : {m_UsingItemA, m_UsingItemB, m_EquipmentRelease}) {
        SetShown(lButton, aShow);
    }
}

void Inventory::ShowOnlyButton(const Ref<Entity>& aButton, std::string_view aCaptionKey)
{
    // All buttons go off first, so at most one remains. They share one position, whichever is
    // shown, and a grid that lacks the wanted button ends with none.
    SetButtons(false);
    if (aButton) {
        aButton->GetComponent<UiRect>()->SetAnchoredPosition({0, 36});
        aButton->SetActive(true);
        ShowText(aButton, "Text", ConstString(aCaptionKey));
    }
}

} // namespace tumble
