/*
 * Turns presses of the buttons and hand keys on the selected row into equipping, using, selling
 * and smithing. UsingItemA picks its action by the inventory mode, UsingItemB serves the other
 * hand and the quick slot, and the key handlers choose between them by which button is shown.
 * Selling, smithing and using up an item only ask the player here: the row number travels as text
 * with an event, and nothing has changed hands yet.
 */
#include "menus/items/Inventory.h"

#include "actors/player/PlayerBase.h"
#include "combat/equipment/EquipBase.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "platform/base/Strings.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/Prices.h"
#include "world/rules/Prompts.h"
#include "world/rules/Purse.h"

namespace tumble {

namespace {

PlayerBase& Player()
{
    return *CommonObjectUtility::Instance().GetPlayerBase();
}

// It may lie beyond either end of the ladder of enchantments.
int EnchantTarget(eENCHANT_TYPE aFrom, ENCHANT_MODE aOre)
{
    switch (aOre) {
    // From type 2, FLAME gives 1 and THUNDER gives 3. The other modes give NONE whatever the item
    // had.
    case ENCHANT_MODE::FLAME:
        return int(aFrom) - 1;
    case ENCHANT_MODE::THUNDER:
        return int(aFrom) + 1;
    default:
        return int(eENCHANT_TYPE::NONE);
    }
}

// What the two hand keys work on.
bool TakesHandKeys(eITEM_TYPE aType)
{
    return aType == eITEM_TYPE::HAND || aType == eITEM_TYPE::ONCE_USING || aType == eITEM_TYPE::INFINITY_USING ||
           Inventory::IsArmor(aType);
}

} // namespace

void Inventory::UsingItemA()
{
    const std::shared_ptr<ItemBase> lItem = GetSelectedItem();
    // A selected row without an item ends here. With a negative row number no action is taken, but
    // the save below still runs.
    if (!lItem && mSelectedSlotNumber >= 0) {
        return;
    }
    if (lItem && m_eInventoryMode == INVENTORY_MODE::SHOP) {
        AskToSell(*lItem);
    } else if (lItem && m_eInventoryMode == INVENTORY_MODE::NORMAL) {
        EquipOrUse(*lItem);
    } else if (lItem && !AskTheSmith(*lItem)) {
        // AskTheSmith returns false only at the upgrade limit, and then neither the refresh nor
        // the save runs.
        return;
    }
    SetSelectedItemInfo();
    PlayerDataManager::Instance().SavePlayData();
}

void Inventory::AskToSell(const ItemBase& aItem) const
{
    // Being equipped is tested first, whatever the price. A negative price marks an item that
    // cannot be sold, while a price of 0 still leads to the question.
    if (aItem.mIsEquip) {
        TellPlayer(ConstString("CanNotSellEquipped"));
    } else if (aItem.m_nPrice < 0) {
        TellPlayer(ConstString("CannotSell"));
    } else {
        const std::string lQuestion =
            Format(ConstString("DoYouWantSell"), aItem.GetCurrentLocalName(), CoinsText(SellingPrice(aItem.m_nPrice)));
        AskPlayer(lQuestion, eEVENT::SHOP_MENU_SELL, {ToText(mSelectedSlotNumber)});
    }
}

bool Inventory::AskTheSmith(const ItemBase& aItem) const
{
    const bool lUpgrade = m_eEnchantMode == ENCHANT_MODE::UPGRADE;
    const bool lEnchant = !lUpgrade && m_eEnchantMode != ENCHANT_MODE::NONE;
    const int lTarget = EnchantTarget(aItem.m_eEnchantType, m_eEnchantMode);

    // The order decides which refusal the player reads: an item at the end of the ladder gets
    // CanNotMoreEnchant even if it cannot be enchanted at all. With THUNDER the last type before
    // MAX yields MAX and is refused, and with FLAME type 0 yields -1.
    if (aItem.mIsEquip) {
        TellPlayer(ConstString("CanNotUpEnchtCuzEquiped"));
    } else if (lUpgrade && aItem.m_nUpgradeLevel >= GlobalStatic::CONST_MAX_WEAPON_UPGRADE) {
        TellPlayerPlainly(ConstString("CanNotMoreUpgrade"));
        return false;
    } else if (lTarget < 0 || lTarget >= int(eENCHANT_TYPE::MAX)) {
        TellPlayer(ConstString("CanNotMoreEnchant"));
    } else if (lEnchant && !aItem.m_bIsCanEnchant) {
        TellPlayer(ConstString("CanNotEnchant"));
    } else {
        const std::string lName = Format("{0}+{1}", aItem.GetCurrentLocalName(), aItem.m_nUpgradeLevel);
        std::string lQuestion = Format(ConstString("DoYouWantBlackSmith"), lName,
                                       lUpgrade || lEnchant ? ConstString(GetSmithingKey()) : "");
        if (lUpgrade) {
            lQuestion += "\r\n\r\n" + Format(ConstString("NeededMaterial"), ConstString("Ore"),
                                             OreForUpgrade(aItem.m_nUpgradeLevel));
        }
        const eEVENT lEvent = lUpgrade ? eEVENT::DO_UPGRADE : lEnchant ? eEVENT::DO_ENCHANT : eEVENT::NONE;
        AskPlayer(lQuestion, lEvent, {ToText(mSelectedSlotNumber), std::string(EnumName(eENCHANT_TYPE(lTarget)))});
    }
    // Reached after the question and after every refusal but the upgrade limit, which has already
    // returned.
    CommonGameEngine::Instance().mBlackSmithUIState = BLACK_SMITH_UI_KEY_STATE::INVENTORY;
    return true;
}

void Inventory::EquipOrUse(const ItemBase& aItem) const
{
    const eITEM_TYPE lType = aItem.m_eItemType;
    // The second argument tells the hands apart: a hand item passes true here and false from
    // UsingItemB.
    if (lType == eITEM_TYPE::HAND || lType == eITEM_TYPE::RING || IsArmor(lType)) {
        mUsingObject->EquipItemSlotNumber(mSelectedSlotNumber, lType == eITEM_TYPE::HAND, true);
    } else if (lType == eITEM_TYPE::ONCE_USING) {
        AskPlayer(Format(ConstString("ItemUsing"), aItem.GetCurrentLocalName()), eEVENT::USE_THE_ONCE_USING_ITEM,
                  {ToText(mSelectedSlotNumber)});
    }
}

void Inventory::UsingItemB()
{
    const std::shared_ptr<ItemBase> lItem = GetSelectedItem();
    if (!lItem && mSelectedSlotNumber >= 0) {
        return;
    }
    if (lItem && lItem->m_eItemType == eITEM_TYPE::HAND) {
        mUsingObject->EquipItemSlotNumber(mSelectedSlotNumber, false, true);
    } else if (lItem && lItem->HasQuickUse()) {
        Player().SetQuickSlot(lItem);
    }
    SetSelectedItemInfo();
    PlayerDataManager::Instance().SavePlayData();
}

void Inventory::ReleaseEquipment()
{
    if (!IsEquiped(mSelectedSlotNumber)) {
        return;
    }
    const std::shared_ptr<ItemBase> lItem = GetSelectedItem();
    if (IsBowType(lItem->m_eWeaponType)) {
        mUsingObject->AllReleaseHandEquipment(true);
    } else {
        lItem->mIsEquip = false;
        lItem->m_eItemType == eITEM_TYPE::ONCE_USING ? Player().SetQuickSlot(nullptr) : EmptyEquipmentSlot();
    }
    SetSelectedItemInfo();
    Player().SetArrowsIcon();
}

void Inventory::EmptyEquipmentSlot() const
{
    const auto lSlot = eEQUIPMENT_SLOT_TYPE(mUsingObject->SelectedItemTypeToEquipmentSlotIndex(mSelectedSlotNumber));
    // A blank item takes the place instead of null, because readers such as the cell's
    // GetSmallText dereference what the slot holds. The calls with -1 follow once the old item is
    // out.
    mUsingObject->Equipment(lSlot) = std::make_shared<ItemBase>();
    if (lSlot == eEQUIPMENT_SLOT_TYPE::LEFT_HAND) {
        mUsingObject->DoChangeLeftHand(-1, true);
    } else if (lSlot == eEQUIPMENT_SLOT_TYPE::RIGHT_HAND) {
        mUsingObject->DoChangeRightHand(-1, true);
    } else {
        mUsingObject->DoChangeArmor(-1, lSlot, true, false);
    }
}

void Inventory::OnClose()
{
    UiObjectUtility::Instance().CloseLastUI();
}

void Inventory::LeftKey()
{
    const std::shared_ptr<ItemBase> lItem = GetSelectedItem();
    const bool lStatusScreen = m_eInventoryMode == INVENTORY_MODE::NORMAL;
    // The item's type matters on the status screen alone. In the other modes the key presses A for
    // whatever item is selected, as long as that button is shown.
    if (!lItem || (lStatusScreen && !TakesHandKeys(lItem->m_eItemType))) {
        return;
    }
    if (IsShown(m_UsingItemA)) {
        UsingItemA();
    } else if (lStatusScreen && IsShown(m_EquipmentRelease)) {
        ReleaseEquipment();
    }
}

void Inventory::RightKey()
{
    const std::shared_ptr<ItemBase> lItem = GetSelectedItem();
    if (m_eInventoryMode != INVENTORY_MODE::NORMAL || !lItem || !TakesHandKeys(lItem->m_eItemType)) {
        return;
    }
    const bool lArmor = IsArmor(lItem->m_eItemType);
    // Armor has its Equip button on A, so both hand keys lead there, while for other items this
    // key means B.
    if (IsShown(lArmor ? m_UsingItemA : m_UsingItemB)) {
        lArmor ? UsingItemA() : UsingItemB();
    } else if (IsShown(m_EquipmentRelease)) {
        ReleaseEquipment();
    }
}

void Inventory::OnCallSelectedMenu()
{
    // SetButtons can show both buttons at once, and then B wins. A lone release button gets no
    // answer here.
    if (IsShown(m_UsingItemB)) {
        UsingItemB();
    } else if (IsShown(m_UsingItemA)) {
        UsingItemA();
    }
}

void Inventory::UseOnceUsingItem(int aSlot, bool aDoReSetAnimation)
{
    const std::size_t lRows = mUsingObject->mInventoryOwnersItemList.size();
    if (!UseOneUnit(aSlot, aDoReSetAnimation)) {
        return;
    }
    // When the last unit goes, its row goes too and the selected number no longer fits. With 5
    // rows before and 4 after, the selection is dropped before the grid is refreshed.
    if (mUsingObject->mInventoryOwnersItemList.size() < lRows) {
        ClearSelection();
    }
    Refresh();
    SetSelectedItemInfo();
}

void Inventory::UseOnceUsingItem()
{
    if (UseOneUnit(mSelectedSlotNumber, true)) {
        SetSelectedItemInfo();
    }
}

// False when there is no such row, or its item refuses.
bool Inventory::UseOneUnit(int aRow, bool aDoReSetAnimation)
{
    const std::shared_ptr<ItemBase> lItem = GetItem(aRow);
    // An item of another type counts as a success and loses nothing, so the callers refresh as
    // usual.
    if (!lItem || lItem->m_eItemType != eITEM_TYPE::ONCE_USING) {
        return lItem != nullptr;
    }
    return mUsingObject->UseUpRow(aRow, 1, aDoReSetAnimation);
}

bool Inventory::UsingItemFromIndex(int aIndex, int aUsingCount)
{
    if (!mUsingObject->UsingItemFromIndex(aIndex, aUsingCount)) {
        return false;
    }
    SetSelectedItemInfo();
    return true;
}

} // namespace tumble
