/*
 * Checks the rules behind game events: prices, the handling of posted events, the limits of the
 * bag, resets of the save, and fades. An event goes to EventUtility::DoEvent and is handled when
 * frames run, so the tests post it, let frames pass, and then look at gold, lists, log or screen.
 * Several tests also reload or restart the game, to see what really got into the save file. The
 * player starts with 100 gold, on which many of the expected sums rest.
 */
#include "support/FieldTest.h"

#include "actors/ActorEffects.h"
#include "menus/rewards/ItemLootingPopupBase.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/objects/World.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventObject.h"
#include "world/events/EventUtility.h"
#include "world/rules/Prices.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

namespace {

TEST(Prices, FollowFameAndCombo)
{
    struct Case {
        int fame, combo, reward, cost;
    };
    // Fame counts in whole tens from 10 upward: 37 gives a reward of 3 + 10 plus the combo of 4,
    // so 17, and a cost of 100 + 30. Below 10, also for a negative fame, the reward is 1 plus the
    // combo and the cost stays at 100.
    for (const Case& lCase : {Case{-50, 0, 1, 100}, {9, 3, 4, 100}, {10, 0, 11, 110}, {37, 4, 17, 130}}) {
        EXPECT_EQ(DeleteReward(lCase.fame, lCase.combo), lCase.reward) << lCase.fame;
        EXPECT_EQ(ResurrectionCost(lCase.fame), lCase.cost) << lCase.fame;
    }
    // The largest int, rounded down to tens, plus 100 no longer fits into an int; the cost must be
    // kept from wrapping round to a negative number.
    EXPECT_GT(ResurrectionCost(std::numeric_limits<int>::max()), 0);
}

class Mailbox : public FieldTest {
protected:
    // Runs one frame after posting, since the event is only noted at first. Calling DoEvent alone
    // leaves it waiting, which is how a test gets two posts into the same frame.
    void Post(eEVENT aEvent, EventStrings aStrings = {})
    {
        EventUtility::Instance().DoEvent(aEvent, std::move(aStrings));
        m_Game.RunFrames(1);
    }
    // Puts a bare record on the shelf. Events name a record by this index, not by its place in the
    // list.
    static void Shelve(int aIndex)
    {
        EventUtility::Instance().mListLibraryData.push_back(
            std::make_shared<LibraryData>(LibraryData{.mIndex = aIndex, .mName = "Old", .mContents = ""}));
    }
};

TEST_F(Mailbox, HandlesOnlyTheLastPostAndOnlyOnce)
{
    // The second post replaces the first before a frame has run, so 5 coins come and not 1000. The
    // two extra frames would pay again if the post were not used up.
    EventUtility::Instance().DoEvent(eEVENT::LIBRARY_DELETE_ALL, {"1000"});
    Post(eEVENT::LIBRARY_DELETE_ALL, {"5"});
    m_Game.RunFrames(2);
    EXPECT_EQ(Player().GetGold(), 105);

    // Even an empty event replaces the one that waits, so the 1000 coins never arrive.
    EventUtility::Instance().DoEvent(eEVENT::LIBRARY_DELETE_ALL, {"1000"});
    Post(eEVENT::NONE);
    EXPECT_EQ(Player().GetGold(), 105);
}

TEST_F(Mailbox, ReportsMalformedArgumentsAndChangesNothing)
{
    // Gives LIBRARY_DELETE a record that exists, so that only its price "much" is wrong. Were the
    // record removed before the price is read, the last snapshot would differ.
    Shelve(0);
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    // Saves first, because the JSON is made from the save data, which has to take in the current
    // state before it is compared.
    const auto lSnapshot = [&] {
        lSave.SavePlayData();
        return PlayerDataManager::DataToJson(lSave.GetCurrentSaveData());
    };
    const std::string lBefore = lSnapshot();

    const std::pair<eEVENT, EventStrings> lPosts[] = {
        {eEVENT::SHOP_MENU_SELL, {"99"}},        {eEVENT::SHOP_MENU_SELL, {"-1"}}, {eEVENT::SHOP_MENU_BUY, {"0"}},
        {eEVENT::DO_ENCHANT, {"1", "flame"}},    {eEVENT::DO_UPGRADE, {}},         {eEVENT::LEARN_SKILL, {"777"}},
        {eEVENT::LIBRARY_DELETE, {"0", "much"}}, {eEVENT::LIBRARY_DELETE_ALL, {}}, {eEVENT::PLAY_SOUND, {"hush"}},
        {eEVENT::PRINT_MSG_DIALOG, {"alone"}},
    };
    for (const auto& [lEvent, lStrings] : lPosts) {
        Post(lEvent, lStrings);
        m_Game.RunFrames(1);
        // Each bad post must log exactly one error; the count is reset so that the next one starts
        // from 0.
        EXPECT_EQ(Log::ErrorCount(), 1) << EnumName(lEvent);
        Log::ResetErrors();
    }
    EXPECT_EQ(lSnapshot(), lBefore);
}

TEST_F(Mailbox, MovesNoGoldForARecordThatIsGone)
{
    Shelve(3);
    Post(eEVENT::LIBRARY_RESURRECTION, {"7", "100"});
    Post(eEVENT::LIBRARY_DELETE, {"7", "50"});
    EXPECT_EQ(Player().GetGold(), 100);

    // One coin more than the purse holds: the resurrection is refused and record 3 stays on the
    // shelf.
    Post(eEVENT::LIBRARY_RESURRECTION, {"3", "101"});
    Play("see \"Not enough coins\" 30");
    EXPECT_EQ(EventUtility::Instance().mListLibraryData.size(), 1U);
}

// The bag holds what a slot keeps, so that nothing bought or won is lost at the next start: the 10,000th tonic is
// neither offered nor bought, of three hoes won with 97 in the bag, two are taken, and the player is told.
TEST_F(Mailbox, ABagTakesNoMoreThanTheSlotKeeps)
{
    // The bag is a flat list with one entry for each unit, so owning three hoes means that their
    // index stands in it three times.
    const auto lUnits = [](int aIndex) {
        return std::ranges::count(PlayerDataManager::Instance().GetListPlayerHavingItemIndex(), aIndex);
    };
    // Fills up whatever the player already owns to 9998 tonics and 97 hoes, which leaves room for
    // one tonic and two hoes.
    Play(Format("give 1000 {0}\ngold 1000\ngive 0 {1}", 9998 - lUnits(1000), 99 - lUnits(0) - 2));
    Play("tap CommonButtonControl.OpenShopMenu\nawait Slot_0_0#1\ntap Slot_0_0#1\nsee \"Yours for 10 coins\" 1");
    Play("tap Inventory.OnUsingItemA");
    Step("agree");
    EXPECT_EQ(lUnits(1000), 9999);
    const int lGold = Player().GetGold();
    Play("tap Inventory.OnUsingItemA\nsee \"Your bag holds no more of that.\" 30");
    Step("agree");
    // Posted past the shop's buttons, so that the purchase itself has to refuse and not only the
    // offer.
    Post(eEVENT::SHOP_MENU_BUY, {"0"});
    Play("see \"Your bag holds no more of that.\" 30");
    Step("agree");
    EXPECT_EQ(Player().GetGold(), lGold);
    EXPECT_EQ(lUnits(1000), 9999);

    Play("tap ShopBase.Close\nuntil screens.length == 0 60\nopen ItemLootingPopup\nframes 30");
    World::FindFirst<ItemLootingPopupBase>()->SetupItemPopup(0, 3);
    Play("see \"Your bag holds no more of that.\" 30");
    Step("agree");
    Play("see \"You win: Farmer's Hoe x 2!\" 1");
    EXPECT_EQ(lUnits(0), 99);

    Play("tap ItemLootingPopupBase.OnClose\nuntil screens.length == 0 60");

    // A pickup keeps what the bag has no room for, and stays to be taken later.
    const Ref<Entity> lPickup = MakeFromTemplate("Game/Objects/Items/ItemObject");
    lPickup->GetComponent<EventObject>()->m_listHavingItemIndex = {0, 5000};
    lPickup->GetComponent<EventObject>()->StartEventContents();
    Play("see \"Your bag holds no more of that.\" 30");
    Step("agree");
    // The tonic limit does not touch item 5000, which is taken; the hoe finds 99 in the bag and
    // stays in the pickup, which therefore must not be destroyed.
    EXPECT_EQ(lPickup->GetComponent<EventObject>()->m_listHavingItemIndex, std::vector{0});
    EXPECT_EQ(lUnits(5000), 1);
    EXPECT_FALSE(lPickup->IsDoomed());

    Play("restart\nawait TitleControl.GAME_START\nuntil idle == true");
    EXPECT_EQ(lUnits(1000), 9999);
    EXPECT_EQ(lUnits(0), 99);
}

TEST_F(Mailbox, AResetAtTheTitleLeavesNothingForTheNextGame)
{
    // One record is resurrected and another is left on the shelf, so that both lists have
    // something to lose in the reset.
    Shelve(0);
    Post(eEVENT::LIBRARY_RESURRECTION, {"0", "100"});
    Shelve(1);
    Play("frames 30\nscene TitleScene\nawait TitleControl.GAME_START\nuntil idle == true");
    UiObjectUtility::Instance().OpenOkPopup("", "", eEVENT::RESET_SAVE_DATA, true, {}, false);
    Play("await InputField\ntap InputField\ntype \"" + EventUtility::Instance().m_strResetCode + "\"");
    Step("agree");
    Step("agree");

    Step("new-game");
    Play("expect save.mListLibraryData.length == 0\nexpect save.mRealTimeSpwanObjectData.length == 0");
}

TEST_F(Mailbox, AResetInAFieldLeavesABeginnerInTheFile)
{
    Play("gold 900\ngive 6\nexp 500");
    Post(eEVENT::RESET_SAVE_DATA);
    Step("reload");
    Play("expect save.mObjectData.mGold == 100\nexpect save.mObjectData.mLevel == 1");
    Play("expect save.mObjectData.mHp > 0\nexpect save.mListPlayerHavingItemIndex.length == 1");
}

TEST_F(Mailbox, ContinuingKeepsTheLastPlaceOfTheMap)
{
    // The map's last place differs from the scene that is entered on continuing, so the second
    // reload shows whether entering MainGameScene has overwritten it.
    EventUtility::Instance().mLastLocalPointName = "LegendaryNavalBase";
    PlayerDataManager::Instance().SaveMapPoint();
    PlayerDataManager::Instance().SavePlayData();
    Step("reload");
    Play("tap TitleControl.GAME_START\nuntil scene == MainGameScene\nuntil idle == true");
    Step("reload");
    Play("expect save.mLastLocalName == LegendaryNavalBase");
}

TEST_F(Mailbox, AWarpIndoorsHidesTheSkyAndAFlashDoesNotCancelIt)
{
    FadeEventObject& lFade = *EventUtility::Instance().mCurrentFadeEventObject;
    const Ref<Entity> lSky = World::Find("BgBaseLayer");
    lFade.MovePosWithFade(Vec3(-200, 0.3F, 0), true);
    // The flash starts while the warp's fade is still under way; the player must reach x = -200
    // all the same.
    lFade.LevelUpFade();
    Play("until player.x < -190 200");
    EXPECT_FALSE(lSky->IsActive());

    lFade.MovePosWithFade(Vec3(15, 0.3F, 0), false);
    Play("until player.x > 0 200");
    EXPECT_TRUE(lSky->IsActive());
}

TEST_F(Mailbox, AFadeWaitsForFrozenTimeButNeverLocksAScreen)
{
    FadeEventObject& lFade = *EventUtility::Instance().mCurrentFadeEventObject;
    lFade.CampFireWithFade();
    Post(eEVENT::PRINT_MSG_DIALOG, {"Hello", ""});
    Play("await StoryBox.DoNext 200");

    Post(eEVENT::DO_GAME_OVER);
    // The game over comes while the story box is open, and even 200 frames do not take the fade
    // beyond END_IN. The box must still answer a tap, and closing it lets the fade run out.
    Play("frames 200\nexpect fade == END_IN");
    Play("tap StoryBox.DoNext\nuntil fade == END_OUT 200\nuntil idle == true");
}

} // namespace

} // namespace tumble
