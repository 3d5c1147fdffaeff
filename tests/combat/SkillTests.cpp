/*
 * Casts skills and shoots arrows in a running fight, then checks damage, cost, range and the
 * return of shots to their pools. The fixture fixes the player's attributes, so damage can be
 * worked out as a skill's value times one of them. Cast goes through the buttons as a player
 * would, while Launch calls the executor directly to get hold of the flying object. Several tests
 * cut a pool to a single copy, which forces the next shot to reuse the object just used.
 */
#include "combat/skills/SkillExecutor.h"
#include "core/resources/ObjectPooler.h"
#include "data/items/ItemBase.h"
#include "data/skills/SkillData.h"
#include "platform/base/Strings.h"
#include "support/FightTest.h"

namespace tumble {
namespace {

constexpr int kSword = 6;
constexpr int kBrush = 20;
constexpr int kBells = 22;
constexpr int kBow = 100;
constexpr int kArrow = 200;

constexpr int kHealingDance = 1;
constexpr int kIcicle = 3;

class SkillTest : public FightTest {
protected:
    void SetUp() override
    {
        FightTest::SetUp();
        Player().SetIntelligence(20);
        Player().SetBelief(15);
    }

    // Takes up what the skill's school needs, and presses the button.
    void Cast(int aSkillIndex)
    {
        const eSKILL_TYPE lSchool = SkillData::Instance().IndexToSkill(aSkillIndex)->m_eSkillType;
        const bool lIsWeaponArt = lSchool == eSKILL_TYPE::ETC;
        // A second cast may come while the player is still busy with the first, so the press waits
        // for the normal state.
        Await([] { return Player().GetState() == eOBJECT_STATE::NORMAL; });
        Learn(aSkillIndex);
        Wield(lIsWeaponArt ? kSword : (lSchool == eSKILL_TYPE::SPELLS ? kBrush : kBells));
        // Starting from full, the MP missing afterwards is the cost of this cast alone.
        Player().SetMP(Player().GetMaxMP());
        Player().SetStamina(Player().GetMaxStamina());
        Play(lIsWeaponArt ? "tap Special\ntap X" : "tap B");
    }

    static Ref<Entity> Launch(int aSkillIndex)
    {
        SkillExecutor lExecutor{Player(), {}, SkillData::Instance().IndexToSkill(aSkillIndex)};
        return lExecutor.CreateFromSkillObject();
    }
};

struct AttackSkill {
    int index;
    // The attribute that its value is multiplied by.
    int attribute;
    bool reachesTheSecondInLine;
};

class AttackSkillTest : public SkillTest, public testing::WithParamInterface<AttackSkill> {};

TEST_P(AttackSkillTest, HurtsOnEveryRoundOfItsPoolAndReturnsThere)
{
    const SkillBase& lSkill = *SkillData::Instance().IndexToSkill(GetParam().index);
    const std::string lTag = Format("SKL{0:0000}", lSkill.m_nIndex);
    // With one copy in the pool, the second cast has to fly the same object again.
    ObjectPooler::Instance().m_PoolDictionary.at(lTag).resize(1);
    const Ref<NpcPlayer> lFirst = AddDummy(2);
    // Stands 0.3 behind the first dummy, to tell skills that strike both from those that stop at
    // one.
    const Ref<NpcPlayer> lSecond = AddDummy(2.3F);
    const int lDamege = lSkill.m_nValue * GetParam().attribute;

    for (int lCasts = 1; lCasts <= 2; ++lCasts) {
        Cast(lSkill.m_nIndex);
        ASSERT_TRUE(Await([&] { return !FindActive(ToLower(lTag)).empty(); }, 120));
        EXPECT_EQ(Player().GetMaxMP() - Player().GetMP(), lSkill.m_nCost);
        // Damage is read after the skill's object has gone inactive. The dummies are not healed
        // between casts, so the second round expects twice the damage.
        EXPECT_TRUE(Await([&] { return FindActive(ToLower(lTag)).empty(); }));
        EXPECT_EQ(lFirst->GetMaxHP() - lFirst->GetHP(), lCasts * lDamege);
        EXPECT_EQ(lSecond->GetMaxHP() - lSecond->GetHP(), GetParam().reachesTheSecondInLine ? lCasts * lDamege : 0);
        EXPECT_FALSE(IsHurt(Player()));
    }
}

// Skill 1 is left out because it heals; it has a test of its own below.
INSTANTIATE_TEST_SUITE_P(Table, AttackSkillTest,
                         testing::Values(AttackSkill{0, 11, false}, AttackSkill{2, 20, true}, AttackSkill{3, 20, false},
                                         AttackSkill{4, 20, true}, AttackSkill{5, 15, true}, AttackSkill{6, 15, false},
                                         AttackSkill{7, 15, true}),
                         [](const auto& aCase) { return Format("Skill{0}", aCase.param.index); });

TEST_F(SkillTest, TheDanceHealsAFixedAmount)
{
    Player().SetHP(10);
    Cast(kHealingDance);
    // From 10 HP the dance adds 25.
    EXPECT_TRUE(Await([] { return Player().GetHP() == 35; }));
    EXPECT_TRUE(Await([] { return FindActive("skl0001").empty(); }));
}

TEST_F(SkillTest, AShotEndsAtItsRangeAndItsPendingReturnSparesItsNextFlight)
{
    ObjectPooler::Instance().m_PoolDictionary.at("SKL0003").resize(1);
    const Ref<Entity> lShot = Launch(kIcicle);
    const Ref<Entity> lLook = lShot->FindChild("Look");
    ASSERT_TRUE(Await([&] { return !lLook->IsActive(); }));
    EXPECT_NEAR(lShot->GetPosition().x - kStageX, SkillData::Instance().IndexToSkill(kIcicle)->m_fRange, 0.25F);

    // The look is off but the object's return is still pending, so the relaunch gets the same
    // object. A return left over from the first flight would switch it off during the 30 frames
    // that follow.
    Play("frames 25");
    ASSERT_EQ(Launch(kIcicle), lShot);
    Play("frames 30");
    EXPECT_TRUE(lLook->IsActive());
}

TEST_F(SkillTest, ArrowsAreUsedUpStickAndReturnToTheirPool)
{
    ObjectPooler::Instance().m_PoolDictionary.at("E0200").resize(1);
    const Ref<Entity> lArrow = ObjectPooler::Instance().m_PoolDictionary.at("E0200").front();
    Play(Format("give {0} 2", kArrow));
    Wield(kBow, true);
    const Ref<NpcPlayer> lFoe = AddDummy(2);

    // Two arrows were given, so one is left after the first shot and none after the second.
    for (const int lLeft : {1, 0}) {
        const int lBefore = lFoe->GetHP();
        Play("tap X");
        ASSERT_TRUE(Await([&] { return lFoe->GetHP() < lBefore; }, 120));
        EXPECT_EQ(Owned(kArrow), lLeft);
        // The second shot takes the first one's arrow out of the wound, with its return still pending.
        Play("frames 300");
        EXPECT_TRUE(lArrow->IsActive() && lArrow->IsWithin(lFoe->GetEntity()));
    }
    // The arrow was still in the foe after 300 frames and is gone after 70 more.
    Play("frames 70");
    EXPECT_FALSE(lArrow->IsActive());

    const int lHp = lFoe->GetHP();
    // With no arrows left, the same button does no harm.
    Play("tap X\nframes 120");
    EXPECT_EQ(lFoe->GetHP(), lHp);
}

} // namespace
} // namespace tumble
