/*
 * Plays out fights between the player and single creatures, and checks their behaviour by waiting
 * for states, clips and wounds. A test places a creature, moves the player to the distance that
 * should provoke a certain act, and waits a bounded number of frames for it. The distances, wounds
 * and kills all go through the one shared player, whose health is raised far beyond normal so that
 * long waits do not end in its death.
 */
#include "actors/enemies/Drauven.h"
#include "actors/people/NpcPlayer_Reborn.h"
#include "combat/equipment/HandEquipControl.h"
#include "platform/animation/AnimationPlayer.h"
#include "save/LibraryData.h"
#include "support/FightTest.h"
#include "ui/UiObjectUtility.h"
#include "ui/hud/GuageBar.h"

namespace tumble {
namespace {

class CreatureTest : public FightTest {
protected:
    // The maximum is raised first because SetHP cuts its value to the current maximum.
    void SetUp() override
    {
        FightTest::SetUp();
        Player().SetMaxHP(100000);
        Player().SetHP(100000);
    }

    bool AwaitState(const BaseObject& aActor, eOBJECT_STATE aState, int aMostFrames = 600)
    {
        return Await([&] { return aActor.GetState() == aState; }, aMostFrames);
    }
    bool AwaitClip(const CharacterObject& aActor, std::string_view aClip, int aMostFrames = 600)
    {
        return Await([&] { return aActor.GetAnimator()->IsInState(aClip); }, aMostFrames);
    }
    // Refills the player first, so that an older wound does not count. Afterwards the missing
    // health is what was lost during this wait, which the test of Drauven's bite relies on.
    bool AwaitWound(int aMostFrames = 600)
    {
        Player().SetHP(Player().GetMaxHP());
        return Await([] { return IsHurt(Player()); }, aMostFrames);
    }
    // Signed: positive while the actor stands to the right of the player.
    static float DistanceOf(const BaseObject& aActor)
    {
        return aActor.GetEntity().GetPosition().x - Player().GetEntity().GetPosition().x;
    }
    // Moves the player and not the creature, to a point on its left at road height, so the
    // creature's own state and motion are left alone.
    static void StandOff(const BaseObject& aActor, float aDistance)
    {
        Player().GetEntity().SetPosition(Vec2(aActor.GetEntity().GetPosition().x - aDistance, 0.29F));
    }
};

TEST_F(CreatureTest, TheArcherShootsAndBacksAway)
{
    const Ref<NpcPlayer> lArcher = AddFoe("InfestedArcher:InfestedArcher", 2.5F);
    EXPECT_TRUE(AwaitWound());

    StandOff(*lArcher, 0.5F);
    EXPECT_TRUE(AwaitState(*lArcher, eOBJECT_STATE::RETREAT));
    // From 0.5 the archer has to gain more than a whole unit, so entering the state without
    // walking is not enough.
    EXPECT_TRUE(Await([&] { return DistanceOf(*lArcher) > 1.5F; }));
}

TEST_F(CreatureTest, TheSoldierShootsFromAfarGuardsOnItsWayJumpsAndEndsDesperate)
{
    const Ref<NpcPlayer> lSoldier = AddFoe("InfestedSolider:InfestedSoldier", 3);
    lSoldier->SetLastAttackMeObject(Player());
    EXPECT_TRUE(AwaitWound());
    // The wound came from three units away, and the bow in the left hand shows what made it.
    EXPECT_EQ(lSoldier->GetLeftHandControl()->GetEquip().m_eWeaponType, eWEAPON_TYPE::BOW);

    StandOff(*lSoldier, 1.5F);
    EXPECT_TRUE(AwaitState(*lSoldier, eOBJECT_STATE::GUARD));
    EXPECT_TRUE(AwaitClip(*lSoldier, "JumpHeavyAttack", 1800));
    EXPECT_TRUE(AwaitWound(120));

    // A tenth of its health is left, which is what brings on the final attack.
    lSoldier->SetHP(lSoldier->GetMaxHP() / 10);
    EXPECT_TRUE(AwaitClip(*lSoldier, "InfestedFinalAttack", 1200));
}

TEST_F(CreatureTest, AnInfestedRebornIsAsStrongAsItWasWickedAndSparesNoSide)
{
    const Ref<NpcPlayer> lReborn = AddFoe("InfestedCitizen_Reborn:Citizen", 0.8F);
    // The test and the person share this record, so a new moral is seen by the next
    // SetCharacterStatus: -4 gives 20 contact damage, -30 gives 60.
    const auto lRecord = lReborn.As<NpcPlayer_Reborn>()->mLibraryData = std::make_shared<LibraryData>();
    for (const auto& [lMoral, lContactDamege] : {std::pair(-4, 20), std::pair(-30, 60)}) {
        lRecord->mResultMoral = lMoral;
        lReborn->SetCharacterStatus();
        EXPECT_EQ(lReborn->m_nDefaultContactDamage, lContactDamege);
    }
    // Both must be of one side here, or the wound below would say nothing about sparing it.
    ASSERT_EQ(lReborn->m_nPactNumber, Player().m_nPactNumber);
    lReborn->m_eCurrentAiType = eAI_TYPE::FREE;
    lReborn->SetLastAttackMeObject(Player());
    EXPECT_TRUE(AwaitWound());
}

TEST_F(CreatureTest, TheWolfDivesBitesBacksOffAndCanBeKilled)
{
    const Ref<NpcPlayer> lWolf = AddFoe("InfestedDog:Wolf", 1.6F);
    // The order matters: the right clip must come first and wound, then the left one.
    for (const std::string_view lClip : {"RightAxe", "LeftAxe"}) {
        EXPECT_TRUE(AwaitClip(*lWolf, lClip, 90)) << lClip;
        EXPECT_TRUE(AwaitWound(60)) << lClip;
    }
    StandOff(*lWolf, 0.1F);
    EXPECT_TRUE(AwaitState(*lWolf, eOBJECT_STATE::RETREAT, 60));
    Play("frames 200");

    // The player is put back in reach before each swing because the wolf moves. The count is
    // bounded, so a wolf that cannot be killed fails the last check instead of hanging the test.
    for (int lSwing = 0; lSwing < 30 && lWolf->GetHP() > 0; ++lSwing) {
        StandOff(*lWolf, 0.5F);
        Play("tap B\nframes 40");
    }
    EXPECT_EQ(lWolf->GetState(), eOBJECT_STATE::DIE);
}

TEST_F(CreatureTest, TheEyeFiresOnlyAtANearPlayerAndPaysForItsDeathOnce)
{
    const Ref<BaseObject> lEye = AddMonster("EyeMon", 5, 1.1F);
    // At five units no missile may appear in 200 frames; at 2.8 the eye must wound.
    EXPECT_FALSE(Await([] { return !FindActive("BaseMissile").empty(); }, 200));
    StandOff(*lEye, 2.8F);
    EXPECT_TRUE(AwaitWound(300));

    // Brings the eye down to where the player's swings can reach it.
    lEye->GetEntity().SetPosition(Vec2(kStageX, 0.5F));
    StandOff(*lEye, 0.4F);
    for (int lSwing = 0; lSwing < 20 && lEye->GetHP() > 0; ++lSwing) {
        Play("tap B\nframes 50");
    }
    // Strikes the dead eye twice more and tries to put it into the hurt state. It must stay dead,
    // and the experience must remain 25, which a second payment would raise.
    lEye->DoDamege(5);
    lEye->SetState(eOBJECT_STATE::DAMEGED);
    lEye->DoDamege(5);
    Play("frames 300");
    EXPECT_EQ(lEye->GetState(), eOBJECT_STATE::DIE);
    EXPECT_EQ(Player().GetExp(), 25);
    EXPECT_EQ(Play("objects CommonBulletControl").ToJson().find("BaseMissile"), std::string::npos);
}

TEST_F(CreatureTest, DrauvenRunsShowersBitesDancesAndFalls)
{
    const Ref<BaseObject> lBoss = AddMonster("Drauven", 5.2F, 0.92F);
    const Entity& lBar = UiObjectUtility::Instance().GetEnemyHpBar()->GetEntity();
    Play("frames 150");
    EXPECT_EQ(lBoss->GetState(), eOBJECT_STATE::NORMAL);
    EXPECT_FALSE(lBar.IsActive());
    // The boss rests for 150 frames and must run on the very next one.
    EXPECT_TRUE(AwaitState(*lBoss, eOBJECT_STATE::RUN, 1));

    EXPECT_TRUE(AwaitState(*lBoss, eOBJECT_STATE::AI3, 210));
    EXPECT_NEAR(DistanceOf(*lBoss), 3.5F, 0.1F);
    EXPECT_TRUE(lBar.IsActive());
    EXPECT_TRUE(AwaitWound(200));

    StandOff(*lBoss, 1.6F);
    EXPECT_TRUE(AwaitState(*lBoss, eOBJECT_STATE::AI1));
    EXPECT_TRUE(AwaitWound(130));
    // AwaitWound refilled the health, so the difference is the bite alone.
    EXPECT_GE(Player().GetMaxHP() - Player().GetHP(), 30);

    // Low health is what starts the next act, so it is set instead of being fought down.
    lBoss->SetHP(200);
    EXPECT_TRUE(AwaitState(*lBoss, eOBJECT_STATE::AI2));
    EXPECT_TRUE(AwaitWound());

    for (int lSwing = 0; lSwing < 60 && lBoss->GetHP() > 0; ++lSwing) {
        StandOff(*lBoss, 0.6F);
        Play("tap B\nframes 40");
    }
    Play("frames 180");
    EXPECT_EQ(lBoss->GetState(), eOBJECT_STATE::DIE);
    EXPECT_EQ(Player().GetExp(), 250) << "paid by its health, as the eye is";
    EXPECT_FALSE(lBar.IsActive());
    EXPECT_NEAR(lBoss.As<Drauven>()->m_Skull->GetPosition().y, 0.6F, 0.6F);
}

TEST_F(CreatureTest, ABossPersonKeepsItsBarOutOfSightUntilItIsDead)
{
    const Ref<NpcPlayer> lBoss = AddDummy(2);
    lBoss->m_bIsBoss = true;
    lBoss->GetEntity().SetName("Drauven");
    const Entity& lBar = UiObjectUtility::Instance().GetEnemyHpBar()->GetEntity();
    Play("frames 2");
    ASSERT_TRUE(lBar.IsActive());

    // Thirty units away the boss is far from the player, yet the bar must stay; its health
    // reaching zero is what hides it.
    lBoss->GetEntity().SetPosition(lBoss->GetEntity().GetPosition() + Vec3(30, 0, 0));
    Play("frames 2");
    EXPECT_TRUE(lBar.IsActive());
    lBoss->SetHP(0);
    Play("frames 2");
    EXPECT_FALSE(lBar.IsActive());
}

} // namespace
} // namespace tumble
