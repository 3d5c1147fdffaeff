/*
 * Plays the field through scripted commands and direct calls, then checks what the player sees and
 * can press: keys, talks, camps, floating texts, gauges and notices. The HudTest constructor runs
 * the new-game step, so its tests begin in a fresh game. Play takes commands separated by line
 * breaks, while Launcher and Player reach the live objects, so a test can mix scripted input with
 * calls of its own. Effects that need time are read only after Play has let frames pass.
 */
#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "core/ObjectSearch.h"
#include "core/resources/DynamicBatchUtility.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/World.h"
#include "platform/text/WorldText.h"
#include "platform/ui/UiInspection.h"
#include "platform/ui/UiRect.h"
#include "support/PlayTest.h"
#include "ui/UiObjectUtility.h"
#include "ui/hud/GuageBar.h"
#include "ui/hud/NoticeMessage.h"
#include "ui/input/GlobalKeyControl.h"
#include "world/events/EventObject.h"
#include "world/events/EventUtility.h"
#include "world/events/WayPointCampObject.h"
#include "world/scenes/FadeEventObject.h"

#include <functional>

namespace tumble {
namespace {

UiObjectUtility& Launcher()
{
    return UiObjectUtility::Instance();
}

class HudTest : public PlayTest {
protected:
    HudTest() { Step("new-game"); }

    static PlayerBase& Player() { return *CommonObjectUtility::Instance().GetPlayerBase(); }

    void StandAt(const Entity& aObject)
    {
        // The player is put 0.3 above the object's own position and gets 30 frames before the wait
        // for the Event control.
        Play(Format("place {0} {1}\nframes 30\nawait Event 60", aObject.GetPosition().x,
                    aObject.GetPosition().y + 0.3F));
    }
    EventObject& StandAtElder()
    {
        const auto lTalkers = World::FindAll<EventObject>(Search::All);
        // The world must hold a talker with this file name, as the result is followed directly.
        // The first star gives the Ref and the second the object in the world, so the returned
        // reference does not depend on the local list.
        EventObject& lElder = **std::ranges::find(lTalkers, "Talks/Elder", &EventObject::m_strFileName);
        StandAt(lElder.GetEntity());
        return lElder;
    }
};

TEST_F(HudTest, ADirectionReleasedUnderAScreenOrAFadeIsNotHeldAfterwards)
{
    // Two ways to press, by key and by holding the control, times two covers, a popup and a fade,
    // make four runs.
    for (const auto& [lPress, lRelease] :
         {std::pair{"key leftArrow down", "key leftArrow up"}, {"hold Left", "release Left"}}) {
        for (const bool lUnderFade : {false, true}) {
            Play(std::string(lPress) + "\nframes 2");
            // Shows that the press took hold. Without this the check after the release would also
            // pass for a key that never arrived.
            EXPECT_EQ(Player().m_fHorizontal, -1);
            lUnderFade ? EventUtility::Instance().mCurrentFadeEventObject->LevelUpFade()
                       : Launcher().OpenSettingPopup(true);
            // The release comes 20 frames after the cover went up, when the field is not the one
            // to hear it. The flags are read only once Left is back, since a direction stuck from
            // before would show there.
            Play(std::string("frames 20\n") + lRelease + "\nframes 1\nkey escape\nawait Left\nframes 2");
            EXPECT_TRUE(!Player().m_bDoLeft && Player().m_fHorizontal == 0) << lPress << lUnderFade;
        }
    }
}

TEST_F(HudTest, TheHandlersWithoutAKeyServeTheTopScreenBeforeThePlayer)
{
    GlobalKeyControl& lKeys = GlobalKeyControl::Instance();
    Play("key s\nkey q\nkey a");
    EXPECT_FALSE(Player().m_bDoJump || Player().m_bDoRightHand || Player().m_bDoLeftHand);

    Launcher().OpenSettingPopup(true);
    Play("await SettingPopup.OnClose");
    // With the popup on top these calls must leave the player alone. Nothing else in the test
    // closes the popup, so the wait for an empty stack below passes only if the popup was served
    // by them.
    lKeys.OnJump(1);
    lKeys.OnRightHandDown();
    EXPECT_FALSE(Player().m_bDoJump || Player().m_bDoRightHand);
    Play("until screens.length == 0 30\nframes 30");

    // The same call as before, now with no screen open, reaches the player, who must rise.
    lKeys.OnJump(1);
    Play("until player.vy > 0.5 10");
}

TEST_F(HudTest, EveryLineOfATalkFreezesTheFieldAndAHeldKeyStartsNoSecondTalk)
{
    const EventObject& lElder = StandAtElder();
    // The last press is held for 18 frames and followed by 40 more, which leaves time for a
    // repeated start to show. The index stays 0 when no talk has begun, as the next test expects,
    // so 1 here means a single one.
    Play("key enter\nuntil top == StoryBox\nkey enter\nkey enter down\nframes 18\nkey enter up\nframes 40");
    EXPECT_EQ(lElder.m_nIndex, 1);
    Play("expect screens.length == 1\nexpect timeScale == 0");
}

TEST_F(HudTest, ABoxThatIsNoTalkLeavesThePersonBesideItAlone)
{
    const EventObject& lElder = StandAtElder();
    // The box is opened by a direct call, not by the elder, though the player stands where a talk
    // could start. Reading it to its end must bring time back to 1 and leave the elder's index at
    // 0.
    Launcher().OpenStoryBox("A page of the journal.", "", "orange", 40);
    Step("read-box");
    Play("frames 30\nexpect screens.length == 0\nexpect timeScale == 1");
    EXPECT_EQ(lElder.m_nIndex, 0);
}

TEST_F(HudTest, MenuKeysOpenAndCloseOnlyTheirOwnScreen)
{
    // The k key comes while the p screen is up, and must neither add a screen nor swap it: the
    // count stays 1, and p still closes what p opened. Escape likewise both opens and closes the
    // settings, with time stopped in between.
    Play(R"(key p
            until top == CharStatusBase 20
            key k
            frames 20
            expect screens.length == 1
            key p
            await Left 30
            frames 2
            key escape
            until top == SettingPopup 20
            expect timeScale == 0
            key escape
            frames 20
            expect screens.length == 0
            expect timeScale == 1)");
}

TEST_F(HudTest, ALitCampOffersItselfAndWarpsThePlayer)
{
    const Entity& lCamp = World::FindFirst<WayPointCampObject>()->GetEntity();
    StandAt(lCamp);
    // The first tap lights the camp, and the second, on the camp now lit, opens the panel of
    // places to warp to.
    Play("tap Event\nframes 5\nawait Event\ntap Event\nawait WayPointPanel.OnClick\nunclipped");
    EXPECT_EQ(std::ranges::count(ListReachableControls(), "WayPointPanel.OnClick", &ReachableControl::handler), 1);
    // The player is moved to x = 12 while the panel is open. Had they stayed by the camp, the
    // check on the position would pass without any warp.
    Play("place 12 0.4\nkey enter\nuntil fade == FADING\nawait Left");
    EXPECT_NEAR(Player().GetEntity().GetPosition().x, lCamp.GetPosition().x, 0.3);
}

// Neither at the start of a field nor when its flash gives way to a warp is a fire heard that does not burn.
TEST_F(HudTest, ACampIsHeardOnlyWhileItBurns)
{
    // How often each of the two sounds of a camp was heard since the last look.
    const auto lHeard = [this] {
        const Node lSounds = Play("sounds")["sounds"];
        const auto lCount = [&](std::string_view aPath) {
            return int(std::ranges::count(lSounds.Items(), aPath, &Node::AsText));
        };
        return std::pair(lCount("Game/Sound/fx/CampFire"), lCount("Game/Sound/fx/BURNING"));
    };
    // Only the fire is compared here, but the call still clears both counts for the next check.
    EXPECT_EQ(lHeard().first, 0) << "no camp of the royal road is lit yet";

    const auto lCamps = World::FindAll<WayPointCampObject>();
    ASSERT_EQ(lCamps.size(), 2U);
    StandAt(lCamps[0]->GetEntity());
    Play("tap Event\nframes 5");
    EXPECT_EQ(lHeard(), std::pair(1, 1));

    Play("until fade == END_IN 300");
    // The warp's fade is started before the second camp is lit, so the camp's own flash finds the
    // panel in use. The fire is heard once and the flash not at all, hence (1, 0).
    EventUtility::Instance().mCurrentFadeEventObject->MovePosWithFade(Vec3(5, 0.3F, 0), false);
    lCamps[1]->StartEventContents();
    EXPECT_EQ(lHeard(), std::pair(1, 0)) << "the warp keeps the panel, and the flash its roar";

    // The two frames let the change of scene begin. If the field already has this name, the wait
    // for it would otherwise be over at once. After the reload both camps burn from the start,
    // without a flash, hence (2, 0).
    Play("until fade == END_IN 300\nscene MainGameScene\nframes 2\nuntil scene == MainGameScene\nuntil idle == true");
    EXPECT_EQ(lHeard(), std::pair(2, 0)) << "both camps are lit now";
}

TEST_F(HudTest, NoTwoControlsOverlapOrAreTooSmallForAThumb)
{
    Play("give 10000\ngive 10001\nexp 500\nframes 5\nawait Left");
    StandAtElder();
    Launcher().SetUIshow(true);
    const std::vector<ReachableControl> lControls = ListReachableControls();
    // A lower bound on the count, since the loops below would pass on an empty list.
    EXPECT_GE(lControls.size(), 22U);
    for (const ReachableControl& lControl : lControls) {
        // The limit is a hair under 48, which leaves room for float rounding.
        EXPECT_GE(std::min(lControl.rect.w, lControl.rect.h), 47.99F) << lControl.name;
        for (const ReachableControl& lOther : lControls) {
            // Both loops run over the same vector, so comparing addresses is enough to leave out a
            // control paired with itself.
            EXPECT_TRUE(&lControl == &lOther || !lControl.rect.Overlaps(lOther.rect)) << lControl.name << lOther.name;
        }
    }
}

TEST_F(HudTest, AnItemInTheFirstRowShowsItsButton)
{
    // The three lists run in parallel, one entry for each item held, so all of them must grow at
    // the same place. The index list gets 10000 and the other two get 0; an insert into one alone
    // would give every later item its neighbour's enchantment.
    for (std::vector<int>* lList : {&Player().m_listPlayerHavingItemIndex, &Player().m_listPlayerHavingItemEnchantType,
                                    &Player().m_listPlayerHavingItemEnchantLevel}) {
        lList->insert(lList->begin(), lList == &Player().m_listPlayerHavingItemIndex ? 10000 : 0);
    }
    Player().ItemListRefresh();
    // Slot 0 is a real place in the inventory, so code that took only a positive slot as found
    // would hide the button.
    ASSERT_EQ(Player().GetInventorySlot(10000), 0);
    Launcher().SetUIshow(false);
    EXPECT_FALSE(Launcher().mChangeAppearanceButton->IsActiveSelf());
    Launcher().SetUIshow(true);
    EXPECT_TRUE(Launcher().mChangeAppearanceButton->IsActiveSelf());
    EXPECT_FALSE(Launcher().mPerfectShockButton->IsActiveSelf());
}

// Texts that float up from one place never cover each other, whatever order and speed they come in.
TEST_F(HudTest, FloatingTextsThatComeTogetherNeverOverlap)
{
    struct Text {
        const char* words;
        float scroll;
        int afterFrames;
    };
    const std::vector<std::vector<Text>> lCases = {
        {{"+36EXP", 0.2F, 0}, {"+32EXP", 0.2F, 0}},
        {{"+36EXP", 0.2F, 0}, {"+36 coins", 0.5F, 0}},
        {{"+36 coins", 0.5F, 0}, {"+36EXP", 0.2F, 0}, {"+32EXP", 0.2F, 0}},
        {{"+36EXP", 0.2F, 0}, {"120", 1, 20}, {"7", 1, 5}},
    };
    const Vec3 lAt = Player().GetEntity().GetPosition() + Vec3(0, 1, 0);
    for (const std::vector<Text>& lCase : lCases) {
        SCOPED_TRACE(lCase.front().words + std::string(" first"));
        Play("frames 120");
        std::vector<Ref<Entity>> lShown;
        for (const Text& lText : lCase) {
            // At least one frame passes before each text, even for a wait of 0, and a wait of 20
            // gives 21 frames.
            Play(Format("frames {0}", lText.afterFrames + 1));
            lShown.push_back(DynamicBatchUtility::Instance().SpwanMiniInfoText(lText.words, lAt, colors::kWhite, false,
                                                                               nullptr, lText.scroll));
        }
        // Each pair is compared once on each of 90 frames, so three texts make three checks a
        // frame. The texts must outlast this loop, because their Refs are followed every time. The
        // assertion leaves the test at the first overlap.
        for (int lFrame = 0; lFrame < 90; ++lFrame) {
            Play("frames 1");
            for (std::size_t i = 0; i < lShown.size(); ++i) {
                for (std::size_t j = i + 1; j < lShown.size(); ++j) {
                    const Rect lOne = lShown[i]->GetComponent<WorldText>()->GetBounds();
                    const Rect lOther = lShown[j]->GetComponent<WorldText>()->GetBounds();
                    ASSERT_FALSE(lOne.Overlaps(lOther))
                        << lShown[i]->GetComponent<WorldText>()->text << " and "
                        << lShown[j]->GetComponent<WorldText>()->text << " at frame " << lFrame;
                }
            }
        }
    }
}

// The pad has no key up, and the keyboard's climbs: every spot that the event button uses shows that button's talk
// mark, or the trader's purse, never an arrow.
TEST_F(HudTest, EverySpotThatTheEventButtonUsesShowsNoOtherKey)
{
    const std::string lTalk = Sprite::LoadAsset("Game/Scenery/Objects/TalkMark")->GetName();
    const std::string lTrade = Sprite::LoadAsset("Game/Scenery/Objects/TradeMark")->GetName();
    for (const std::string lField : {"MainGameScene", "LandOfResistance"}) {
        Play(Format("scene {0}\nuntil scene == {0} 600\nuntil idle == true 600", lField));
        int lCamps = 0;
        for (const Ref<EventObject>& lSpot : World::FindAll<EventObject>(Search::All)) {
            // Spots without a mark, or whose mark has no sprite, are passed over, as they show no
            // key at all.
            const Ref<SpriteView> lMark = GetPart<SpriteView>(lSpot->GetEntity().FindDescendant("Mark"));
            if (lMark && lMark->sprite) {
                SCOPED_TRACE(lSpot->GetEntity().GetName());
                EXPECT_TRUE(lMark->sprite->GetName() == lTalk || lMark->sprite->GetName() == lTrade)
                    << lMark->sprite->GetName();
                lCamps += lSpot.As<WayPointCampObject>() ? 1 : 0;
            }
        }
        // Guards the loop above, which would pass for a field where no mark was found.
        EXPECT_GT(lCamps, 0) << lField << " has no camp with a mark";
    }
}

TEST_F(HudTest, AGaugeDropsAtOnceAndItsTrailFollows)
{
    GuageBar& lBar = *Launcher().GetEnemyHpBar();
    const auto lWidthOf = [&](const char* aPiece) {
        return lBar.GetEntity().FindChild(aPiece)->GetComponent<UiRect>()->GetSize().x;
    };
    Launcher().SetActiveEnemyHpBar(true);
    lBar.SetupGuage(400, false, false);
    // 999 is beyond the maximum of 400, so the bar must stop at full. 200 of 400 then gives a
    // front 50 wide, which puts full at 100. After 30 frames the back stands at 75, halfway from
    // 100 to 50.
    lBar.SetGauage(999);
    Play("frames 2");
    lBar.SetGauage(200);
    Play("frames 30");
    EXPECT_EQ(lWidthOf("Front"), 50);
    EXPECT_NEAR(lWidthOf("Back"), 75, 0.1);
    lBar.SetGauage(-5);
    // No frame has passed since the call, so the front must change within SetGauage itself, and a
    // negative value must stop at 0.
    EXPECT_EQ(lWidthOf("Front"), 0);
}

TEST_F(HudTest, AGainThatFillsAGaugeShowsItFull)
{
    struct Gauge {
        Ref<GuageBar> bar;
        std::function<void()> halve, gain;
    };
    PlayerBase& lPlayer = Player();
    for (const Gauge& lGauge : {
             // Each gain adds the whole maximum to a half-full value, about one and a half times
             // what fits, so the value must be capped. These bars are as wide in units as their
             // maximum, which is why the width is compared with m_fMaxValue directly.
             Gauge{Launcher().GetHPBar(), [&] { lPlayer.SetHP(lPlayer.GetMaxHP() / 2); },
                   [&] { lPlayer.SetAddHP(lPlayer.GetMaxHP()); }},
             Gauge{Launcher().GetMPBar(), [&] { lPlayer.SetMP(lPlayer.GetMaxMP() / 2); },
                   [&] { lPlayer.SetAddMP(lPlayer.GetMaxMP()); }},
             Gauge{Launcher().GetStaminaBar(), [&] { lPlayer.SetStamina(lPlayer.GetMaxStamina() / 2); },
                   [&] { lPlayer.SetAddStamina(lPlayer.GetMaxStamina()); }},
         }) {
        const auto lFront = [&] {
            return lGauge.bar->GetEntity().FindChild("Front")->GetComponent<UiRect>()->GetSize().x;
        };
        lGauge.halve();
        EXPECT_NEAR(lFront(), lGauge.bar->m_fMaxValue / 2, 1);
        lGauge.gain();
        EXPECT_EQ(lFront(), lGauge.bar->m_fMaxValue) << lGauge.bar->GetEntity().GetName();
    }
}

TEST_F(HudTest, ANoticePostsItsEventOnceAndGoes)
{
    const Ref<Entity> lNotice = Launcher().OpenNoticeMessage(
        colors::kRed, 20, "Hear ye", {0, -100}, nullptr, {50, 100, 50}, eEVENT::PRINT_MSG_DIALOG, {"Help_00", "OK"});
    Play("frames 170");
    EXPECT_FLOAT_EQ(lNotice->GetComponent<NoticeMessage>()->m_Color.a, 0.8F);
    Play("frames 85\nexpect timeScale == 1");
    Step("read-box");
    // If the notice posted its event again, another box would come up in these 90 frames and the
    // screen count would not be 0.
    Play("frames 90\nexpect screens.length == 0");
    // The Ref kept from the opening turns false once the notice's entity is gone.
    EXPECT_FALSE(lNotice);
}

TEST_F(HudTest, APassingTimeIsSplitIntoItsUnits)
{
    // Fractions are cut, not rounded, so 59.9 reads as 59. 3725 is 1 hour, 2 minutes and 5
    // seconds, and 86400 is 1 day with three zeros after it. The largest unit that is not zero
    // picks the string.
    EXPECT_EQ(UiObjectUtility::GetTimeText(59.9F), Format(ConstString("PassingTime3"), 59));
    EXPECT_EQ(UiObjectUtility::GetTimeText(3725), Format(ConstString("PassingTime1"), 1, 2, 5));
    EXPECT_EQ(UiObjectUtility::GetTimeText(86400), Format(ConstString("PassingTime0"), 1, 0, 0, 0));
}

} // namespace
} // namespace tumble
