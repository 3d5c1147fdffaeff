/*
 * Checks how the player's inventory, hands, armour, quick slot and saved data stay in step. Items
 * are named by their index in the item table, while equipping works on inventory slots, so tests
 * turn one into the other through GetInventorySlot. Equipping changes the marks on the rows, the
 * hand or armour controls and the sprites together, and the tests compare these views. The helpers
 * of the fixture act on the same shared player as the button presses do.
 */
#include "combat/equipment/ArmorEquipControl.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/World.h"
#include "platform/physics/Colliders.h"
#include "platform/ui/UiImage.h"
#include "save/PlayerDataManager.h"
#include "support/FieldTest.h"
#include "support/Growth.h"

namespace tumble {
namespace {

using enum eEQUIPMENT_SLOT_TYPE;

// Indices in the item table, not positions in the inventory.
constexpr int kHoe = 0;
constexpr int kSabre = 6;
constexpr int kBow = 100;
constexpr int kArrow = 200;
constexpr int kShield = 300;
constexpr int kTonic = 1000;
constexpr int kMirror = 10000;
constexpr int kTalisman = 10001;

using PlayerItems = FieldTest;

TEST_F(PlayerItems, ABowTakesBothHandsAndASwordTakesTheBowsPlace)
{
    // Both hands are full at first, the shield in the left and the hoe in the right. The bow must
    // clear both, and the hoe's row must stay in the inventory but lose its mark.
    Equip(kShield, true);
    Equip(kBow);
    EXPECT_EQ(Worn(LEFT_HAND), kBow);
    EXPECT_EQ(Worn(RIGHT_HAND), -1);
    EXPECT_FALSE(Player().GetInventoryRow(Player().GetInventorySlot(kHoe))->mIsEquip);

    Equip(kSabre);
    // After a frame each hand must have exactly one collider, so nothing of the bow is left beside
    // the new one. It is disabled as long as no blow is struck.
    Play("frames 1");
    EXPECT_EQ(Worn(LEFT_HAND), -1);
    EXPECT_EQ(Worn(RIGHT_HAND), kSabre);
    for (const Ref<HandEquipControl>& lHand : {Player().GetLeftHandControl(), Player().GetRightHandControl()}) {
        EXPECT_EQ(lHand->GetEntity().GetComponents<Collider>().size(), 1U);
        EXPECT_FALSE(lHand->GetCollider()->IsEnabled());
    }
    // The emptied left hand is back to its round collider.
    EXPECT_TRUE(Player().GetLeftHandControl()->GetCollider().As<CircleCollider>());
}

TEST_F(PlayerItems, TheQuickSlotFollowsItsItemAndAnEmptiedRowShiftsWhatIsWorn)
{
    const int lTonics = Owned(kTonic);
    Player().SetQuickSlot(Player().GetInventoryRow(Player().GetInventorySlot(kTonic)));
    // The sabre is given an enchantment and a level so that the checks at the end can tell this
    // very row from a plain one.
    Player().AddItem(kSabre, eENCHANT_TYPE::FLAME, 3);
    Player().EquipItemSlotNumber(Player().GetInventorySlot(kSabre), false, true);
    Player().SetItems(true, true);
    // Health starts at 1 so that the maximum does not cut the healing short and every tonic
    // counts.
    Player().SetHP(1);

    // One tap more than there are tonics; the last finds an empty quick slot and must do nothing.
    // With three tonics the health would be 1 + 5 * 3 = 16.
    for (int i = 0; i <= lTonics; ++i) {
        Play("tap Quick");
    }
    EXPECT_EQ(Player().GetHP(), 1 + 5 * lTonics);
    // The row of tonics is gone and later rows move up. A hand that went on using its old position
    // would now read another row, so its item, enchantment and level are all checked.
    EXPECT_EQ(Player().GetInventorySlot(kTonic), -1);
    EXPECT_FALSE(Player().m_QuickSlotImage->IsActiveSelf());
    EXPECT_EQ(Worn(RIGHT_HAND), kSabre);
    EXPECT_EQ(Player().GetRightHandControl()->m_Equip.m_eEnchantType, eENCHANT_TYPE::FLAME);
    EXPECT_EQ(Player().GetRightHandControl()->m_Equip.m_nUpgradeLevel, 3);
}

TEST_F(PlayerItems, QuickSpendsNothingThatHasNoQuickUseAndLeavesItAtHand)
{
    Play("give 200 3\ngive 10000\ngive 10001");
    for (const int lItem : {kArrow, kMirror, kTalisman}) {
        Player().SetQuickSlot(Player().GetInventoryRow(Player().GetInventorySlot(lItem)));
        Play("tap Quick");
        // Nothing is used up: the three arrows and the single mirror and talisman are all still
        // owned, and each stays in the quick slot.
        EXPECT_EQ(Owned(lItem), lItem == kArrow ? 3 : 1) << lItem;
        EXPECT_EQ(Player().m_QuickSlot->m_nIndex, lItem);
    }
    Play("await CommonButtonControl.OnUsePerfectShock 60\nawait CommonButtonControl.OpenCharEdit 60");
}

TEST_F(PlayerItems, AHandOrAPieceToldToTakeARowThatIsNotThereKeepsWhatItHas)
{
    Equip(kSabre);
    HandEquipControl& lHand = *Player().GetRightHandControl();
    const int lRows = std::ssize(Player().mInventoryOwnersItemList);
    // The first position past the end, one far beyond it, and one below the -1 that stands for
    // nothing worn.
    for (const int lRow : {lRows, 999, -2}) {
        lHand.ChangeEquipment(lRow, false);
        EXPECT_EQ(lHand.m_Equip.m_nEquipItemIndex, kSabre) << lRow;
        // Compared with what is worn on the head, so the check holds with or without a helmet.
        Player().DoChangeArmor(lRow, HEAD_ARMOR, true, false);
        EXPECT_EQ(Player().m_ArmorContoller->GetComponent<ArmorEquipControl>()->m_Equip.m_nEquipItemIndex,
                  Worn(HEAD_ARMOR))
            << lRow;
    }
}

TEST_F(PlayerItems, TheHandIconsShowTheBowAndItsArrowsWithoutComplaint)
{
    // Errors are compared with the count before equipping, so earlier ones do not matter.
    const int lErrors = LogManager::GetErrorCount();
    Equip(kBow);
    const auto lIcon = [](std::string_view aHolder) {
        return World::Find(aHolder)->FindChild("Image")->GetComponent<UiImage>()->GetSprite();
    };
    EXPECT_EQ(lIcon("LeftHandIcon"), GlobalStatic::ItemIndexToIconSprite(kBow, eITEM_TYPE::HAND));
    EXPECT_EQ(lIcon("InGameBuiltIn/MainControlUI"),
              GlobalStatic::ItemIndexToIconSprite(kArrow, eITEM_TYPE::ONCE_USING));
    // Two missing sprites would also be equal, so the picture must exist as well.
    EXPECT_TRUE(lIcon("InGameBuiltIn/MainControlUI"));
    EXPECT_EQ(LogManager::GetErrorCount(), lErrors);
}

// A save edited by hand can hold any number of units; entering a field must not take longer for each one. Eight
// times the units, each shield a row of its own and the tonics all one stack, take some eight times the work; were
// each tonic to search the rows before it, they would take some 64 times.
TEST_F(PlayerItems, AnyNumberOfUnitsIsSortedIntoRowsInProportionToTheirNumber)
{
    constexpr int kUnits = 4000;
    const auto lSort = [&](int aUnits) {
        std::vector<int> lUnits(std::size_t(aUnits), kShield);
        // Shields first, then tonics: the stack of tonics ends up behind all the shields, where a
        // search through the rows would take longest.
        lUnits.insert(lUnits.end(), std::size_t(aUnits), kTonic);
        Player().m_listPlayerHavingItemIndex = lUnits;
        // The lists of enchantments are left empty, and the units must still be sorted.
        Player().m_listPlayerHavingItemEnchantType.clear();
        Player().m_listPlayerHavingItemEnchantLevel.clear();
        Player().ItemListRefresh();
        // For 4000 units of each, 4000 rows of shields and one of tonics, whose value is 4000.
        ASSERT_EQ(Player().mInventoryOwnersItemList.size(), aUnits + 1);
        EXPECT_EQ(Player().mInventoryOwnersItemList.back()->m_nIndex, kTonic);
        EXPECT_EQ(Player().mInventoryOwnersItemList.back()->GetValue(), aUnits);
    };
    // The bound lies between growth in proportion, about 8, and growth by the square, about 64,
    // with room for uneven timing.
    EXPECT_LT(GrowthOf(lSort, kUnits, 8 * kUnits), 24);
}

TEST_F(PlayerItems, ABowUsesUpItsArrowsAndThenShootsNothing)
{
    Equip(kBow);
    // Reading the sounds here discards what was heard before. The same holds after each tap: were
    // the list not emptied by reading, the third tap would find the sound of the second shot.
    Play("give 200 2\nsounds");
    int lShots = 0;
    // Three taps with two arrows. The third must end in NORMAL as well, without a shot and without
    // taking the bow out of the hand.
    for (int i = 0; i < 3; ++i) {
        Play("tap B\nuntil player.state == NORMAL 120\nframes 10");
        lShots += Play("sounds").ToJson().find("PLAYER_ARROW_SHOT") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lShots, 2);
    EXPECT_EQ(Owned(kArrow), 0);
    EXPECT_EQ(Worn(LEFT_HAND), kBow);
}

TEST_F(PlayerItems, ReleasingEverythingBaresTheBodyAndOnlyUnmarksTheQuickItem)
{
    Player().SetQuickSlot(Player().GetInventoryRow(Player().GetInventorySlot(kTonic)));
    // The tonic in the quick slot must still be owned; releasing takes off marks and weight but no
    // items.
    Player().AllReleaseEquipment();
    EXPECT_EQ(Player().GetWeight(), 0);
    EXPECT_GT(Owned(kTonic), 0);
    EXPECT_TRUE(std::ranges::none_of(Player().mInventoryOwnersItemList, &ItemBase::mIsEquip));
    EXPECT_FALSE(Player().m_HeadPart->GetComponent<SpriteView>()->sprite);
    // The hair must be visible again once nothing covers the head.
    EXPECT_TRUE(Player().m_Hair->GetComponent<SpriteView>()->IsEnabled());
}

TEST_F(PlayerItems, ArmourSortsAboveItsPartByItsCutAndAHelmetHidesTheHair)
{
    const auto lView = [](const std::string& aName) {
        return Player().GetEntity().FindDescendant(aName)->GetComponent<SpriteView>();
    };
    const auto lAbove = [&](const std::string& aPiece, const std::string& aPart) {
        return lView(aPiece)->GetOrder() - lView(aPart)->GetOrder();
    };
    // The ordinary distance, measured before the robe is put on; the robe's cut raises it to 3.
    EXPECT_EQ(lAbove("UpperBodyPart", "Player_Body"), 1);

    for (const int lRobeSkirtAndHelmet : {501, 567, 605}) {
        Equip(lRobeSkirtAndHelmet);
    }
    // Moving the body shows that the armour follows the order of its part; a fixed order would be
    // right just for the old value. Two frames give it time to follow.
    lView("Player_Body")->SetOrder(60);
    Play("frames 2");
    EXPECT_EQ(lAbove("UpperBodyPart", "Player_Body"), 3);
    EXPECT_EQ(lAbove("UpperBodyPart_R_Arm", "Player_R_Arm"), 4);
    EXPECT_EQ(lAbove("LowerBodyPart_L_Tight", "L_Boots"), 1);
    EXPECT_EQ(lView("HeadPart")->GetSortingLayer(), "Player");
    EXPECT_FALSE(lView("Hair")->IsEnabled());
}

TEST_F(PlayerItems, AnOverloadNeitherWalksBackwardNorPaysStamina)
{
    // Endurance 1 makes the load too heavy, where the weight rate can fall below zero, as in
    // CarriedWeightRate(15, 8).
    Player().SetEndurance(1);
    Player().SetStamina(10);
    const float lStart = Player().GetEntity().GetPosition().x;
    Play("hold Right\nhold A");
    // Starting from 10, stamina must stay under 12: a cost worked out with a negative rate could
    // turn into a gain. Likewise a negative speed would carry the player to the left of the start.
    EXPECT_LT(Player().GetStamina(), 12);
    Play("frames 60");
    EXPECT_GE(Player().GetEntity().GetPosition().x, lStart);
}

TEST_F(PlayerItems, ALevelGainedWhileLoadingKeepsTheInventoryAndTheLooks)
{
    PlayerDataManager& lSlot = PlayerDataManager::Instance();
    // A copy, so the later comparison does not read the same list twice.
    const std::vector<int> lItems = lSlot.GetListPlayerHavingItemIndex();
    const auto lLooks = [&] {
        return std::tuple(Player().GetName(), Player().GetHairStyle(), Player().GetHairColor(),
                          Player().GetSkinColor());
    };
    const auto lOldLooks = lLooks();
    // Exactly the threshold is enough. The experience is put into the save, so the level is gained
    // while the scene loads and not in play.
    lSlot.SetExp(lSlot.GetNextLevelExp());
    Play("scene MainGameScene\nuntil player.level == 2");
    EXPECT_EQ(lSlot.GetListPlayerHavingItemIndex(), lItems);
    // A field start within a life keeps the name and looks.
    EXPECT_EQ(lLooks(), lOldLooks);

    Player().ChangeSkinColor(33);
    Player().ChangeGender(eGENDER::FEMALE);
    // Changed looks reach the slot through this save; the slot keeps the gender as a number, 1 for
    // female.
    lSlot.SavePlayData();
    EXPECT_EQ(lSlot.GetSkinColor(), 33);
    EXPECT_EQ(lSlot.GetGender(), 1);
}

TEST_F(PlayerItems, QuickSkillsWrapRoundAndANegativePositionCountsAsTheFirst)
{
    // Three places, with a skill in the first alone; -1 marks an empty one.
    Player().m_nQuickSkillIndexs = {0, -1, -1};
    Player().m_nQuickSkillNumberSelectIndex = -1;
    EXPECT_TRUE(Player().GetSelectedSkill());
    // From -1, taken as 0, one step back wraps to 2, an empty place that gives no skill. One step
    // on from there wraps to 0.
    Player().SkillPrevious();
    EXPECT_EQ(Player().m_nQuickSkillNumberSelectIndex, 2);
    EXPECT_FALSE(Player().GetSelectedSkill());
    Player().SkillNext();
    EXPECT_EQ(Player().m_nQuickSkillNumberSelectIndex, 0);
}

} // namespace
} // namespace tumble
