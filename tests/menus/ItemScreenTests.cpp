/*
 * Works the status screen, the smithy and the shop by taps, keys and direct calls, then checks
 * what the player wears and owns and what the screens say. The fixture opens a screen and waits
 * until it is on top; Back waits until none is left. Slots are named by column and row of a grid
 * six wide, so Slot_c_r is item r * 6 + c. The player starts with twelve items, so the first thing
 * given is Slot_0_2.
 */
#include "support/FieldTest.h"

#include "menus/items/CharStatusBase.h"
#include "menus/items/Inventory.h"
#include "platform/base/Strings.h"
#include "platform/ui/UiText.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

namespace {

TEST(MenuTexts, AttributesShowTheirPartsOnlyWithABonus)
{
    // A penalty shows just the sum, 12 - 2 = 10; a bonus shows both parts before it, 8 + 1.5 =
    // 9.5.
    EXPECT_EQ(AttributeText(12, 0), "12");
    EXPECT_EQ(AttributeText(12, -2), "10");
    EXPECT_EQ(AttributeText(8, 1.5F), "(<color=grey>8</color><color=cyan>+1.5</color>) 9.5");
}

class ItemScreens : public FieldTest {
protected:
    void OpenStatus()
    {
        Play("await CommonButtonControl.OpenCharStatusPopup\ntap CommonButtonControl.OpenCharStatusPopup\nuntil top == "
             "CharStatusBase 60\nframes 2");
    }
    void OpenSmith()
    {
        UiObjectUtility::Instance().OpenEnchantMenu();
        Play("until top == EnchantSystemBase 60\nframes 2");
    }
    void Back() { Play("key escape\nuntil screens.length == 0 60\nframes 3"); }
};

TEST_F(ItemScreens, TwoHundredRowsScrollToTheLastAndKeepItSelected)
{
    Play("give 1 187\ngive 5000 2");
    OpenStatus();
    // Five swipes of 400 each, more than the list needs, so that it ends against its last row.
    for (int lSwipe = 0; lSwipe < 5; ++lSwipe) {
        Play("touch 1 down 480 500\nframes 1\ntouch 1 move 480 400\nframes 1\ntouch 1 move 480 100\nframes 1\ntouch 1 "
             "up 480 100\nframes 1");
    }
    Play("frames 30\ntap Slot_0_33\ntap Inventory.OnUsingItemB");
    // Slot_0_33 is 33 * 6 + 0 = 198, and the worn item has to report that same place in the list.
    EXPECT_EQ(Player().Equipment(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND)->m_nSlotNumber, 198);
    Back();

    // Opened again it starts at the top, and the arrow keys scroll it as well.
    OpenStatus();
    Play("tap Slot_0_0");
    // Twenty steps down from row 0 lead to row 20, whose first slot is 20 * 6 = 120. Enter equips
    // it without a tap.
    for (int lRow = 0; lRow < 20; ++lRow) {
        Play("key downArrow");
    }
    Play("await Slot_0_20 1\nkey enter");
    EXPECT_EQ(Player().Equipment(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND)->m_nSlotNumber, 120);
}

TEST_F(ItemScreens, AnEmptyInventoryBreaksNoScreen)
{
    // Worn things are released first, since they are known by their place in the list that is
    // emptied next.
    Player().AllReleaseEquipment();
    Player().mInventoryOwnersItemList.clear();
    Player().SetItems(true, true);

    OpenStatus();
    Play("key downArrow\nkey enter");
    Back();
    OpenSmith();
    Play("tap FlameButton\nkey enter");
    Back();

    // The only row is bought and sold again.
    Play("tap CommonButtonControl.OpenShopMenu\nuntil top == ShopBase 60\nkey enter\ntap Slot_0_0\nkey enter");
    Step("agree");
    Play("tap Slot_0_0#0\nkey enter");
    Step("agree");
    // The purse starts with 100 coins, so buying the item and selling it back costs 9.
    Play("key enter\nframes 20\nexpect top == ShopBase\nexpect player.gold == 91");
}

TEST_F(ItemScreens, TheSmithRefusesAtTheEndOfEachLadder)
{
    Play("give 6\ngive 5000 20");
    ItemBase& lSabre = *Player().mInventoryOwnersItemList.at(12);
    OpenSmith();
    Play("tap Slot_0_2");

    const std::tuple<eENCHANT_TYPE, const char*, const char*> lCases[] = {
        {eENCHANT_TYPE::DARK, "FlameButton", "no further"},
        {eENCHANT_TYPE::HEAVEN, "ThunderButton", "no further"},
        {eENCHANT_TYPE::NONE, "UpgradeButton", "will be paper"},
    };
    // The highest upgrade level holds for all three cases, while the loop sets the enchantment
    // that ends the ladder of the chosen ore.
    lSabre.m_nUpgradeLevel = 10;
    for (const auto& [lEnchant, lOre, lRefusal] : lCases) {
        lSabre.m_eEnchantType = lEnchant;
        Play(Format("tap {0}\ntap Inventory.OnUsingItemA\nsee \"{1}\" 30", lOre, lRefusal));
        Step("agree");
        EXPECT_EQ(lSabre.m_eEnchantType, lEnchant);
    }
    EXPECT_EQ(lSabre.m_nUpgradeLevel, 10);
    // A refusal takes no ore: after three tries all twenty are left.
    EXPECT_EQ(Owned(5000), 20);
}

// After the smith's work the weapon bears its level and what it adds to the blow, in the smithy, in the bag's tooltip
// and in the forward power of the status screen once it is worn.
TEST_F(ItemScreens, ASmithsUpgradeShowsWhereverTheWeaponIsShown)
{
    Play("give 5000\ngive 6");
    OpenSmith();
    // The ore came first and lies in row 12, so the sabre is number 13, which is Slot_1_2.
    Play("tap UpgradeButton\ntap Slot_1_2\nsee \"Soldier's Sabre\" 10\ntap Inventory.OnUsingItemA");
    Step("agree");
    Play("see \"Soldier's Sabre+1\" 10\nsee \"101+10.1\" 1");
    Back();

    OpenStatus();
    // The single ore is spent and its row is gone, so the sabre has moved up from Slot_1_2 to
    // Slot_0_2.
    Play("tap Slot_0_2\nsee \"Soldier's Sabre+1\" 10\nsee \"101+10.1\" 1\ntap Inventory.OnUsingItemB\nframes 2");
    const Inventory& lGrid = *UiObjectUtility::Instance().GetCharStatusInventory();
    // The sum over the equipment leaves out the smith's share, so the 10.1 of the first level is
    // added here.
    EXPECT_EQ(lGrid.m_Result_HorizontalPower->GetText(),
              AttributeText(Player().GetStrength(), Player().GetResultDataEquipments(1) + 10.1F));

    Player().Equipment(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND)->m_nUpgradeLevel = 10;
    // Each level adds a tenth of the weapon's 101: 10.1 at the first, 101 at the tenth.
    Play("tap Slot_0_2\nsee \"Soldier's Sabre+10\" 10\nsee \"101+101\" 1\nunclipped");
}

TEST_F(ItemScreens, TheHandKeysEquipAndRelease)
{
    Play("give 6\ngive 100\ngive 700");
    OpenStatus();
    CharStatusBase& lScreen = *UiObjectUtility::Instance().mCurrentPlayerCharStatusBase;

    Play("tap Slot_0_2");
    lScreen.OnLeftHandButton();
    // Worn gives an item's index, and 0 is the weapon worn from the start; an empty slot is -1.
    // The left key leaves a right-hand weapon in the bag, yet takes it off once it is worn.
    EXPECT_EQ(Worn(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND), 0);
    lScreen.OnRightHandButton();
    EXPECT_EQ(Worn(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND), 6);
    lScreen.OnLeftHandButton();
    EXPECT_EQ(Worn(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND), -1);

    Play("tap Slot_1_2");
    lScreen.OnLeftHandButton();
    EXPECT_EQ(Worn(eEQUIPMENT_SLOT_TYPE::LEFT_HAND), 100);
    Play("tap Slot_2_2");
    lScreen.OnLeftHandButton();
    lScreen.OnRightHandButton();
    // For a ring both keys serve the same slot, so the second press undoes the first.
    EXPECT_EQ(Worn(eEQUIPMENT_SLOT_TYPE::RING), -1);
}

TEST_F(ItemScreens, OnlyWhatHasAQuickUseGoesAtHand)
{
    Play("give 200 3\ngive 10000\ngive 10001");
    OpenStatus();
    Inventory& lGrid = *UiObjectUtility::Instance().GetCharStatusInventory();
    // The arrows are for the bow; the mirror and the talisman have their own buttons.
    const std::pair<int, int> lCases[] = {{200, -1}, {10000, -1}, {10001, -1}, {1000, 1000}};
    // The item that does go at hand comes last, because the quick slot would keep it and spoil the
    // -1 expected of the others.
    for (const auto& [lItem, lAtHand] : lCases) {
        lGrid.SetSelectedSlotNumber(Player().GetInventorySlot(lItem));
        lGrid.OnUsingItemB();
        EXPECT_EQ(Player().m_QuickSlot->m_nIndex, lAtHand) << lItem;
    }
}

} // namespace

} // namespace tumble
