/*
 * Runs the seller's grid on top of Inventory. AddNpcItems fills the stock holder from item indexes
 * and redraws, selecting a row shows its price and a Buy button, and UsingItemA checks the
 * player's bag and purse before asking. The purchase itself is left to the event sent with the
 * question.
 */
#include "menus/items/NpcInventory.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "world/rules/Prompts.h"
#include "world/rules/Purse.h"

namespace tumble {

void NpcInventory::Describe(TypeBuilder<NpcInventory>& aType)
{
    aType.Base<Inventory>().Field("m_StockHolder", &NpcInventory::m_StockHolder);
}

void NpcInventory::AddNpcItems(const std::vector<int>& aItemIndexes)
{
    if (!mUsingObject) {
        mUsingObject = m_StockHolder;
    }
    // Emptied first, so that stocking the shop again does not pile up items.
    mUsingObject->mInventoryOwnersItemList.clear();
    for (const int lIndex : aItemIndexes) {
        mUsingObject->AddItem(lIndex, eENCHANT_TYPE::NONE, 0);
    }
    Refresh();
}

void NpcInventory::Refresh()
{
    if (mUsingObject) {
        CreateInventorySlots(mUsingObject->mInventoryOwnersItemList, m_SlotContentLayer, true);
    }
}

void NpcInventory::CreateInventorySlots(const ItemList& aItems, Ref<Entity> aLayer, bool aSelectable)
{
    // Set before the base method runs, so that the value is in force while the cells are made.
    m_nMaxX = 5;
    Inventory::CreateInventorySlots(aItems, aLayer, aSelectable);
}

void NpcInventory::SetSelectedItemInfo()
{
    if (const std::shared_ptr<ItemBase> lItem = GetSelectedItem()) {
        ShowOnlyButton(m_UsingItemA, "Buy");
        ShowText(m_Tooltip, "ItemPrice", Format(ConstString("BuyingTo"), CoinsText(lItem->m_nPrice)));
        ShowToolTip();
    }
}

void NpcInventory::UsingItemA()
{
    const std::shared_ptr<ItemBase> lItem = GetSelectedItem();
    if (!lItem || lItem->m_nIndex == -1) {
        return;
    }
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    // Room is checked before gold, so a player short of both reads BagFull. Gold equal to the
    // price is enough: 50 buys an item for 50.
    if (!lPlayer->HasRoomFor(lItem->m_nIndex)) {
        TellPlayer(ConstString("BagFull"));
    } else if (lPlayer->GetGold() < lItem->m_nPrice) {
        TellPlayer(ConstString("NotEnoughMoney"));
    } else {
        const std::string lQuestion =
            Format(ConstString("DoYouWantBuy"), lItem->GetCurrentLocalName(), CoinsText(lItem->m_nPrice));
        AskPlayer(lQuestion, eEVENT::SHOP_MENU_BUY, {ToText(mSelectedSlotNumber)});
    }
    SetSelectedItemInfo();
}

} // namespace tumble
