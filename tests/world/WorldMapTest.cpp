/*
 * Plays the world map: choosing a place by key or tap, setting out, travelling and entering. The
 * button WorldMapInputBase.GotoTravelOrEnter serves for both steps and reads "Enter" while no
 * other place is chosen and "Set Out" once one is, so its text shows whether a choice was
 * accepted. The tests compare that text with the token's current and selected place, and with the
 * save data after a field has been entered.
 */
#include "core/CommonObjectUtility.h"
#include "platform/objects/World.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "support/FieldTest.h"
#include "ui/travel/WayPointPanel.h"
#include "world/events/EventUtility.h"
#include "world/map/LocalPointControl.h"
#include "world/map/PlayerPointControl.h"

namespace tumble {
namespace {

class WorldMapTest : public FieldTest {
protected:
    // Waits for the map's button, since the token and its places can be used only after the scene
    // has changed.
    void GoToMap()
    {
        Player().GotoWorldMap();
        Play("await WorldMapInputBase.GotoTravelOrEnter");
    }

    // Looked up at each call, because a test may leave the map and come back to it, and a token
    // kept from the first visit would be stale.
    static PlayerPointControl& Token() { return *CommonObjectUtility::Instance().GetWorldMapPlayer(); }

    static std::string Standing() { return Token().mNowLocalPointControl->m_strSceneName; }
};

TEST_F(WorldMapTest, AClosedPlaceCannotBeChosenByKeyOrByTap)
{
    GoToMap();
    EXPECT_EQ(Standing(), "LandOfResistance");
    // Nothing has opened the naval base here, so the keys and the tap on its marker must leave the
    // button at "Enter".
    Play("key rightArrow\nkey downArrow\ntouch 1 down 810 450\nframes 1\ntouch 1 up 810 450\nframes 2\nsee Enter 1");
    EXPECT_FALSE(Token().mSelectedLocalPointControl);
    EXPECT_FALSE(Token().mNowLocalPointControl->m_LaserHit);
    Play("see \"The way there is not open yet.\" 60");
}

// A place with no road from here is not chosen either, and the map says so; one word stands at a time.
TEST_F(WorldMapTest, APlaceWithNoRoadFromHereIsRefusedWithAWord)
{
    GoToMap();
    // Cuts the road up to the royal road, which is otherwise open, so that the refusal can come
    // only from the missing link.
    Token().mNowLocalPointControl->m_UpPoint = nullptr;
    for (int i = 0; i < 3; ++i) {
        Play("touch 1 down 655 230\nframes 1\ntouch 1 up 655 230\nframes 2");
    }
    Play("see \"No road leads there from here.\" 60\nsee Enter 1");
    EXPECT_FALSE(Token().mSelectedLocalPointControl);
    const std::string lTexts = Play("texts").ToJson();
    // The first and the last find are the same, so the message stands there once despite three
    // taps. Both would also agree if it were missing, which the check for the text above rules
    // out.
    EXPECT_EQ(lTexts.find("No road"), lTexts.rfind("No road"));
}

// The royal road is open from the first visit, and entering it leads back to the king, the smith and the market,
// where the next look at the map stands on it.
TEST_F(WorldMapTest, TheRoyalRoadIsAlwaysOpenAndLeadsBack)
{
    GoToMap();
    Play("touch 1 down 655 230\nframes 1\ntouch 1 up 655 230\nsee \"Set Out\" 10\n"
         "tap WorldMapInputBase.GotoTravelOrEnter\nsee \"Place : The Royal Road\" 300\nsee Enter 30\n"
         "tap WorldMapInputBase.GotoTravelOrEnter");
    Step("agree");
    Play("until scene == MainGameScene\nuntil idle == true\nexpect save.mLastLocalName == MainGameScene");
    // Entering from the map puts the player at the field's start point, whatever its place was
    // before leaving.
    EXPECT_NEAR(Player().GetEntity().GetPosition().x, World::Find("StartPoint0")->GetPosition().x, 0.5F);
    GoToMap();
    EXPECT_EQ(Standing(), "MainGameScene");
    Play("see \"Place : The Royal Road\" 1\nkey leftArrow\nsee \"Set Out\" 10");
    EXPECT_EQ(Token().mSelectedLocalPointControl->m_strSceneName, "LandOfResistance");
}

TEST_F(WorldMapTest, AKeyPressedOnTheWayCountsFromTheNextPlace)
{
    PlayerDataManager::Instance().SetWorldMapPoint(eWORLD_LOCAL::LegendaryNavalBase, 1);
    GoToMap();
    Play("key rightArrow\nsee \"Set Out\" 1\ntap WorldMapInputBase.GotoTravelOrEnter");
    ASSERT_TRUE(Token().mIsMoveToDest);
    // Pressed while the token is moving: the journey goes on unchanged, and the key is applied on
    // arrival, where up from the naval base chooses MainGameScene.
    Play("key upArrow");
    EXPECT_TRUE(Token().mIsMoveToDest);
    Play("see \"Place : Old Naval Base\" 300\nframes 2\nsee \"Set Out\" 1");
    EXPECT_EQ(Standing(), "LegendaryNavalBase");
    EXPECT_EQ(Token().mSelectedLocalPointControl->m_strSceneName, "MainGameScene");
}

// Camps 0 and 2 are lit: the list offers those two by their keys, and the second enters at its camp.
TEST_F(WorldMapTest, TheCampListOffersTheLitCampsAndEntersAtTheChosenOne)
{
    // Camp 1 is left dark, so that the place in the list and the number of the camp differ: the
    // second panel, #1, must lead to camp 2.
    PlayerDataManager::Instance().SaveWayPoint("LandOfResistance", 0);
    PlayerDataManager::Instance().SaveWayPoint("LandOfResistance", 2);
    GoToMap();
    Play("tap WorldMapInputBase.GotoTravelOrEnter\nawait WayPointPanel.OnClick\nframes 30");
    std::vector<std::string> lOffered;
    for (const Ref<WayPointPanel>& lPanel : World::FindAll<WayPointPanel>()) {
        lOffered.push_back(lPanel->mPointNameText->GetText());
    }
    EXPECT_EQ(lOffered, (std::vector<std::string>{"LandOfResistance0", "LandOfResistance2"}));
    Play("tap WayPointPanel.OnClick#1\nuntil scene == LandOfResistance\nuntil idle == true");
    EXPECT_EQ(PlayerDataManager::Instance().GetCurrentSaveData().mWayPointName, "LandOfResistance2");
    EXPECT_NEAR(Player().GetEntity().GetPosition().x, World::Find("LandOfResistance_2")->GetPosition().x, 0.5F);
}

TEST_F(WorldMapTest, WithoutTheFadeThePlayerStaysInTheFieldAndTheSlotIsStillSaved)
{
    // A reference to the shared field, so that setting it to null takes the fade away from the
    // whole game; lKept holds the object meanwhile. It is put back before the next frame runs.
    Ref<FadeEventObject>& lFade = EventUtility::Instance().mCurrentFadeEventObject;
    const Ref<FadeEventObject> lKept = lFade;
    lFade = nullptr;
    Player().SetGold(777);
    Player().GotoWorldMap();
    lFade = lKept;
    Play("frames 60\nexpect scene == MainGameScene");
    // The save does not depend on the change of scene: the 777 coins are in the slot although the
    // player never left.
    EXPECT_EQ(PlayerDataManager::Instance().GetCurrentSaveData().mObjectData.mGold, 777);
}

} // namespace
} // namespace tumble
