/*
 * Checks what hurts the player and what the player's state, stamina, captions and screen notices
 * do about it. Most tests act directly on the shared player through Hit and Burn and read the
 * result with Lost, while Play lets frames pass so that routines, states and fades can advance.
 * Lost is measured from full health, so the losses of one test add up unless health is refilled or
 * a fresh player takes over.
 */
#include "core/audio/FxSoundClip.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/World.h"
#include "support/FieldTest.h"
#include "ui/hud/NoticeMessage.h"
#include "ui/input/GlobalKeyControl.h"
#include "world/events/EventUtility.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {
namespace {

constexpr int kShield = 300;

class Damage : public FieldTest {
protected:
    static int Lost() { return Player().GetMaxHP() - Player().GetHP(); }
    // The blow has no attacker and goes through AttackDone, so defence, immortality and the hurt
    // state all take part.
    static void Hit(int aAttack) { Player().AttackDone(nullptr, aAttack, 0, eFX_SOUND_CLIP::HIT_NORMAL, {}, false); }
    // The burn runs as a routine of the player and costs five points of health in all, one for
    // each tick.
    static void Burn()
    {
        Player().StartRoutine(Player().StartDebuffEffect(1, 1, eDEBUFF_STATE::DOT_BURNING, 0, 5, nullptr));
    }
};

TEST_F(Damage, EveryHitTakesSomethingUnlessTheActorIsImmortal)
{
    Player().ImmortalOn();
    Hit(50);
    EXPECT_EQ(Lost(), 0);
    EXPECT_EQ(Player().GetState(), eOBJECT_STATE::NORMAL);

    Player().ImmortalOff();
    Player().SetDfn(5);
    Hit(1);
    // Defence 5 is more than the attack of 1, but a hit takes at least one point.
    EXPECT_EQ(Lost(), 1);
    EXPECT_EQ(Player().GetState(), eOBJECT_STATE::DAMEGED);
    // The hurt state must be over, or the check for NORMAL after the next hit would fail because
    // of this one.
    Play("until player.state == NORMAL 60");

    Player().m_bNoDamegingAnimation = true;
    Hit(25);
    // The second hit takes 25 - 5 = 20, and one point was lost before. With the flag set the loss
    // still counts, only the hurt state is left out.
    EXPECT_EQ(Lost(), 21);
    EXPECT_EQ(Player().GetState(), eOBJECT_STATE::NORMAL);
}

TEST_F(Damage, TheSettersHoldHpAndManaButLetStaminaOverflowUntilItIsAddedTo)
{
    BaseObject& lPlayer = Player();
    lPlayer.SetMaxHP(100);
    lPlayer.SetHP(-5);
    EXPECT_EQ(lPlayer.GetHP(), 0);
    lPlayer.SetHP(101);
    EXPECT_EQ(lPlayer.GetHP(), 100);
    // Lowering the maximum does not touch the current health: it stays at 100 above a maximum of
    // 40 until the next addition, even one of zero, cuts it down.
    lPlayer.SetMaxHP(40);
    EXPECT_EQ(lPlayer.GetHP(), 100);
    lPlayer.SetAddHP(0);
    EXPECT_EQ(lPlayer.GetHP(), 40);

    lPlayer.SetMaxStamina(50);
    lPlayer.SetStamina(80);
    // Unlike health, stamina may be set above its maximum, 80 over 50 here. An addition of zero
    // brings it back to 50.
    EXPECT_EQ(lPlayer.GetStamina(), 80);
    lPlayer.SetAddStamina(0);
    EXPECT_EQ(lPlayer.GetStamina(), 50);

    lPlayer.SetGold(50);
    lPlayer.SetAddGold(-1000);
    EXPECT_EQ(lPlayer.GetGold(), 0);
    lPlayer.SetStatUpValue(1);
    lPlayer.AddStatUpValue(-3);
    EXPECT_EQ(lPlayer.GetStatUpValue(), 0);
    // MAX is the end mark and not a stat; asking for it must give zero.
    EXPECT_EQ(lPlayer.GetStat(eSTAT_LIST::MAX), 0);
}

TEST_F(Damage, AReversedMoveTurnsLeftIntoRightAndAnythingElseIntoLeft)
{
    struct Case {
        bool left, right, leftAfter, rightAfter;
    };
    // No input counts as not going left, so it turns into left; both at once turn into neither.
    for (const auto [lLeft, lRight, lLeftAfter, lRightAfter] :
         {Case{false, false, true, false}, Case{true, false, false, true}, Case{false, true, true, false},
          Case{true, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << lLeft << lRight);
        Player().m_bDoLeft = lLeft;
        Player().m_bDoRight = lRight;
        Player().ReverseMovingValue();
        EXPECT_EQ(Player().m_bDoLeft, lLeftAfter);
        EXPECT_EQ(Player().m_bDoRight, lRightAfter);
    }
    Player().m_bDoLeft = Player().m_bDoRight = false;
}

TEST_F(Damage, AStateIsEnteredOnceAndTheDeadRefuseOnlyDeathAndHurt)
{
    ASSERT_EQ(Player().GetState(), eOBJECT_STATE::NORMAL);
    // The flag serves as a marker. Entering a state clears it, so its survival shows that setting
    // the current state again did nothing.
    Player().m_bDoMoveStop = true;
    Player().SetState(eOBJECT_STATE::NORMAL);
    EXPECT_TRUE(Player().m_bDoMoveStop);

    Player().SetState(eOBJECT_STATE::DIE);
    Player().SetState(eOBJECT_STATE::DAMEGED);
    EXPECT_EQ(Player().GetState(), eOBJECT_STATE::DIE);
    // Leaving death must remain possible through NORMAL, and this real change of state clears the
    // marker.
    Player().SetState(eOBJECT_STATE::NORMAL);
    EXPECT_EQ(Player().GetState(), eOBJECT_STATE::NORMAL);
    EXPECT_FALSE(Player().m_bDoMoveStop);
}

TEST_F(Damage, ARefusalCaptionShowsOnceAtATimeForEachKind)
{
    Player().SpwanNotEnoughStamina();
    const Ref<Entity> lStamina = Player().m_NotEnoughStaminaText;
    ASSERT_TRUE(lStamina);
    Player().SpwanNotEnoughStamina();
    // The same entity must still be held: a second refusal while the caption stands makes no new
    // one. The stamina and mana captions are kept apart, and the reset frees the place for a new
    // one.
    EXPECT_EQ(Player().m_NotEnoughStaminaText, lStamina);
    Player().SpwanNotEnoughMana();
    EXPECT_TRUE(Player().m_NotEnoughManaText);
    Player().SpwanTextReset();
    EXPECT_FALSE(Player().m_NotEnoughStaminaText);
    Player().SpwanNotEnoughStamina();
    EXPECT_TRUE(Player().m_NotEnoughStaminaText);
}

TEST_F(Damage, AGuardCostsStaminaHasAGraceAndFailsWithoutStamina)
{
    Equip(kShield, true);
    Play("hold X\nuntil player.state == GUARD 5");
    const float lStamina = Player().GetStamina();

    // Two blows 18 frames apart cost as much as one: 71 health, as DamageThroughGuard(100, 30)
    // gives, and 100 / 8 = 12.5 stamina. The other falls within the grace.
    EXPECT_TRUE(Player().GuardDone(100, 30, {}, 0));
    Play("frames 18");
    EXPECT_TRUE(Player().GuardDone(100, 30, {}, 0));
    EXPECT_EQ(Lost(), 71);
    EXPECT_FLOAT_EQ(Player().GetStamina(), lStamina - 12.5F);

    Play("frames 18");
    // A blow of 64 costs 64 / 8 = 8 stamina, just more than the 7.9 left. The guard breaks, the
    // whole 64 goes through, and stamina ends at zero instead of below it.
    Player().SetStamina(7.9F);
    EXPECT_FALSE(Player().GuardDone(64, 30, {}, 0));
    EXPECT_EQ(Lost(), 71 + 64);
    EXPECT_EQ(Player().GetStamina(), 0);
}

TEST_F(Damage, ABurnTicksFiveTimesAndDoesNotStack)
{
    Burn();
    Play("frames 90");
    // Lit while the first burn still runs, so it must add nothing to the five points. The third
    // burn starts after the first has ended and counts in full.
    Burn();
    Play("frames 420");
    EXPECT_EQ(Lost(), 5);

    Burn();
    Play("frames 420");
    EXPECT_EQ(Lost(), 10);
}

// Creatures go on while a flash keeps the controls away, but neither their blows nor a burn land on the player, at
// any frame of it; the first frame with the controls back, they do again.
TEST_F(Damage, NothingHurtsThePlayerWhileAFlashKeepsTheControlsAway)
{
    FadeEventObject& lFade = *EventUtility::Instance().mCurrentFadeEventObject;
    const auto lControlsOn = [] { return GlobalKeyControl::Instance().m_GlobalControls->Player().enabled(); };
    // The three flashes are called through member pointers on the one fade object, one after
    // another.
    for (void (FadeEventObject::*lFlash)() :
         {&FadeEventObject::LevelUpFade, &FadeEventObject::CriticalAttackFade, &FadeEventObject::CampFireWithFade}) {
        (lFade.*lFlash)();
        Play("frames 1");
        int lFramesOff = 0;
        // Both ways of losing health are tried before every frame: a blow through AttackDone and a
        // direct Damege call. The bound of 600 ends the loop if the controls do not return.
        for (; !lControlsOn() && lFramesOff < 600; ++lFramesOff) {
            Hit(50);
            Player().Damege(50, colors::kRed, false);
            ASSERT_EQ(Lost(), 0) << "at frame " << lFramesOff << " of the flash";
            Play("frames 1");
        }
        // Without this a flash that never took the controls away would pass, since the loop would
        // not run.
        EXPECT_GT(lFramesOff, 60);
        Hit(50);
        EXPECT_GT(Lost(), 0);
        // Health and state are restored so that the next flash starts from a loss of zero.
        Player().SetHP(Player().GetMaxHP());
        Play("until player.state == NORMAL 60");
    }
}

TEST_F(Damage, BeingSwitchedOffLeavesNeitherAFlashNorAnEndlessBurn)
{
    Burn();
    Play("frames 75");
    const Ref<SpriteView> lTorso = Player().m_Body->GetComponent<SpriteView>();
    // One tick has passed and the torso is tinted; without that the check for white below would
    // prove nothing.
    ASSERT_NE(lTorso->material.color, colors::kWhite);

    Player().GetEntity().SetActive(false);
    Play("frames 1");
    Player().GetEntity().SetActive(true);
    EXPECT_EQ(lTorso->material.color, colors::kWhite);
    Burn();
    Play("frames 420");
    // One point from the burn that was cut short and five from the new one. If switching off had
    // left the old burn marked as running, the new one would be refused as a stacked one.
    EXPECT_EQ(Lost(), 1 + 5);
}

TEST_F(Damage, AKilledPlayerStaysDeadAndIsSoonInAFreshField)
{
    // This reference turns false once the fallen player's object is gone, which shows that a new
    // player stands in the field and the old one was not revived.
    const Ref<PlayerBase> lFallen = Player();
    Hit(100000);
    Play("tap B\ntap Y\nframes 30\nexpect player.state == DIE\nuntil player.state == NORMAL 1170");
    EXPECT_FALSE(lFallen);
    EXPECT_EQ(Lost(), 0);
    Play("expect save.mListLibraryData.length == 0");
}

TEST_F(Damage, TheSayingOfADeathTakesThePlaceOfTheOneThatOpenedTheField)
{
    const std::vector<Ref<NoticeMessage>> lOpening = World::FindAll<NoticeMessage>();
    ASSERT_EQ(lOpening.size(), 1U) << "the field opens with a saying";
    Hit(100000);
    std::size_t lMostShown = 0;
    bool lDeathSaid = false;
    for (int i = 0; i < 600 && !lDeathSaid; ++i) {
        Play("frames 1");
        const std::vector<Ref<NoticeMessage>> lShown = World::FindAll<NoticeMessage>();
        lMostShown = std::max(lMostShown, lShown.size());
        // Any notice other than the opening one counts as the saying of the death. The largest
        // number seen at once is kept, so that even a single frame with both would fail.
        lDeathSaid = std::ranges::any_of(lShown, [&](const auto& aNotice) { return aNotice != lOpening[0]; });
    }
    EXPECT_TRUE(lDeathSaid);
    EXPECT_EQ(lMostShown, 1U);
}

TEST_F(Damage, AHitOnALadderKnocksThePlayerOffIt)
{
    Play("place 42.7 0.3\nframes 10\nkey upArrow down\nuntil player.y > 0.9 60\nkey upArrow up\nframes 10");
    // The player must really hang on the ladder, or the drop below would not be caused by the hit.
    ASSERT_TRUE(Player().m_bClimbing);
    Hit(1);
    Play("until player.y < 0.35 60\nuntil player.state == NORMAL 60");
}

} // namespace
} // namespace tumble
