/*
 * Carries out the events that buy, sell, enchant, upgrade, teach skills and use items. The item
 * handlers read a row from the event's arguments, and those that trade or smith look it up through
 * RowOf. They change the player's items or gold first and refresh the open screens afterwards, so
 * that these show the new state. Both kinds of smithing end in FinishSmithing, which refreshes,
 * saves and plays the sound.
 */
#include "world/events/EventUtility.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "data/ConstStringsManager.h"
#include "data/skills/SkillData.h"
#include "menus/items/CharStatusBase.h"
#include "menus/items/EnchantSystemBase.h"
#include "menus/items/NpcInventory.h"
#include "menus/items/ShopBase.h"
#include "menus/skills/SkillsTrainShop.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/Prices.h"
#include "world/rules/Prompts.h"

namespace tumble {

namespace {

constexpr int kPotionHeal = 5;

// Callers need a player to exist, since the reference is taken straight from the lookup.
PlayerBase& Player()
{
    return *CommonObjectUtility::Instance().GetPlayerBase();
}

// Rows count from 0: with three items, 0 to 2 are valid and 3 fails. The shared pointer keeps the
// item alive even after it has left the list, which ShopMenuSell relies on.
std::shared_ptr<ItemBase> RowOf(const CharacterObject& aOwner, int aRow)
{
    if (aRow < 0 || aRow >= std::ssize(aOwner.mInventoryOwnersItemList)) {
        Fail(Format("there is no item in row {0}", aRow));
    }
    return aOwner.mInventoryOwnersItemList[aRow];
}

// Absent unless the status screen is open.
Ref<Inventory> OpenStatusInventory()
{
    UiObjectUtility& lUi = UiObjectUtility::Instance();
    return lUi.IsOpenedCharStatusBase() ? lUi.GetCharStatusInventory() : Ref<Inventory>();
}

void RefreshShop()
{
    if (const Ref<ShopBase> lShop = UiObjectUtility::Instance().mCurrentShopBase) {
        lShop->OnReflesh();
    }
}

void FinishSmithing()
{
    // Either grid may be absent, as smithing does not need the status screen to be open.
    for (const Ref<Inventory>& lGrid : {OpenStatusInventory(), UiObjectUtility::Instance().GetEnchantModeInventory()}) {
        if (lGrid) {
            lGrid->SetSelectedItemInfo();
        }
    }
    PlayerDataManager::Instance().SavePlayData();
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::BLACK_SMITH);
}

} // namespace

void EventUtility::ShopMenuBuy() const
{
    const Ref<CharacterObject> lSeller = UiObjectUtility::Instance().GetShopNPCInventory()->mUsingObject;
    const std::shared_ptr<ItemBase> lItem = RowOf(*lSeller, NumberArgument(0));
    // Room is checked before any gold moves, so a full bag costs nothing.
    if (!Player().HasRoomFor(lItem->m_nIndex)) {
        TellPlayer(ConstString("BagFull"));
        return;
    }

    Player().SetAddGold(-lItem->m_nPrice);
    Player().AddItem(lItem->m_nIndex, eENCHANT_TYPE::NONE, 0);
    Player().SetItems(true, true);
    RefreshShop();
}

void EventUtility::ShopMenuSell() const
{
    const int lRow = NumberArgument(0);
    const std::shared_ptr<ItemBase> lItem = RowOf(Player(), lRow);
    // A negative price means that the item cannot be sold. A price of 0 passes, and the floor of
    // one coin below applies to it.
    if (lItem->m_nPrice < 0) {
        return;
    }

    lItem->SetAddValue(-1);
    // A stack of 3 becomes 2 and keeps its row; a stack of 1 falls to 0 and leaves the list. An
    // item that does not stack leaves whatever its value.
    if (!lItem->IsStackable() || lItem->m_nValue == 0) {
        std::erase(Player().mInventoryOwnersItemList, lItem);
        Player().FillBlnkSlot(lRow);
    }
    Player().SetAddGold(std::max(SellingPrice(lItem->m_nPrice), 1));
    Player().SetItems(true, true);

    if (const Ref<Inventory> lGrid = OpenStatusInventory()) {
        lGrid->Refresh();
    }
    RefreshShop();
}

void EventUtility::DoEnchant() const
{
    const std::optional<eENCHANT_TYPE> lEnchant = ParseEnum<eENCHANT_TYPE>(TextArgument(1));
    // MAX is refused even where the text parses as that name.
    if (!lEnchant || *lEnchant == eENCHANT_TYPE::MAX) {
        Fail("there is no enchantment '" + TextArgument(1) + "'");
    }
    RowOf(Player(), NumberArgument(0))->m_eEnchantType = *lEnchant;
    FinishSmithing();
}

void EventUtility::DoUpgrade() const
{
    int lRow = NumberArgument(0);
    const int lLevel = RowOf(Player(), lRow)->m_nUpgradeLevel;
    if (lLevel >= GlobalStatic::CONST_MAX_WEAPON_UPGRADE) {
        TellPlayerPlainly(ConstString("CanNotMoreUpgrade"));
        return;
    }

    const Ref<Inventory> lGrid = UiObjectUtility::Instance().GetEnchantModeInventory();
    // Looked up before the ore is used, because a row that has gone can no longer be found.
    const int lOreRow = Player().GetInventorySlot(GlobalStatic::ITEM_INDEX_UPGRADE_MATERIAL);
    // The ore is paid before the level rises, so too little of it leaves the item as it was. The
    // amount follows from the level before the upgrade.
    if (!lGrid->UsingItemFromIndex(GlobalStatic::ITEM_INDEX_UPGRADE_MATERIAL, OreForUpgrade(lLevel))) {
        TellPlayerPlainly(ConstString("NotEnoughMaterial"));
        return;
    }

    // The last ore takes its row with it: all rows are rebuilt, and those after it move up.
    if (Player().GetInventorySlot(GlobalStatic::ITEM_INDEX_UPGRADE_MATERIAL) < 0) {
        // With the ore in row 2, an item in row 5 is now in row 4; with the ore in row 6 it stays
        // in row 5. Without this step the upgrade would go to the wrong item.
        lRow -= lOreRow < lRow ? 1 : 0;
        lGrid->SetSelectedSlotNumber(lRow);
        lGrid->Refresh();
    }
    RowOf(Player(), lRow)->AddUpgradeLevel(1);
    FinishSmithing();
}

void EventUtility::LearnSkill(int aIndex) const
{
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    if (std::ranges::count(lSave.GetListPlayerHavingSkillIndex(), aIndex) > 0) {
        TellPlayerPlainly(ConstString("Already_Skill_Desc"));
        return;
    }
    const std::shared_ptr<SkillBase> lSkill = SkillData::Instance().IndexToSkill(aIndex);
    if (!lSkill) {
        Fail(Format("there is no skill {0}", aIndex));
    }
    Player().AddSkillData(lSkill->CreateSkill());
    lSave.SavePlayData();

    if (const Ref<SkillsTrainShop> lTrainer = UiObjectUtility::Instance().mCurrentSkillTrainerBase) {
        // The slots are emptied before they are set up anew, so that the list reflects the skill
        // just learned.
        lTrainer->ClearSlots();
        lTrainer->m_UsingObject = Player();
        lTrainer->SlotsSetup();
        lTrainer->OnReflesh();
    }
}

void EventUtility::UseItem() const
{
    UiObjectUtility::Instance().GetCharStatusInventory()->UseOnceUsingItem(NumberArgument(0), true);
}

bool EventUtility::SetUseItemEvent(int aItemIndex) const
{
    switch (aItemIndex) {
    case GlobalStatic::ITEM_INDEX_SMALL_POTION:
        // The potion heals and then falls through to be logged and reported as used, like the
        // items below it, which have no other effect here. Other items answer false.
        Player().Heal(kPotionHeal);
        [[fallthrough]];
    case GlobalStatic::ITEM_INDEX_ARROW:
    case GlobalStatic::ITEM_INDEX_UPGRADE_MATERIAL:
    case GlobalStatic::ITEM_INDEX_APPEARANCE_CHANGE:
    case GlobalStatic::ITEM_INDEX_PERPECT_LINE:
        LogManager::PushString(Format("Use Item : {0}", aItemIndex));
        return true;
    default:
        return false;
    }
}

} // namespace tumble
