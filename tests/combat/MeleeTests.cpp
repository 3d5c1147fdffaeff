/*
 * Stages fights with the player's hand equipment and checks what comes of them: attack values,
 * lost HP, drops, guarding, parrying, sounds and enchantments. A test arms the player with Wield,
 * sets up an opponent with AddFoe or AddDummy, and in many cases attacks through Strike, which
 * presses the button and answers the HP lost. Await runs the game until a condition holds, so a
 * check can follow a blow whose exact frame is not fixed.
 */
#include "combat/equipment/HandEquipControl.h"
#include "core/LogManager.h"
#include "data/items/ItemBase.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/base/Enums.h"
#include "platform/base/Strings.h"
#include "platform/content/Resources.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Body.h"
#include "support/FightTest.h"
#include "world/events/EventObject.h"

namespace tumble {
namespace {

constexpr int kSword = 6;
constexpr int kShield = 300;
constexpr int kCounter = 8;

class MeleeTest : public FightTest {
protected:
    // Presses the attack button and runs until the target has lost HP. Answers the loss.
    int Strike(const BaseObject& aTarget)
    {
        // Waits for an earlier swing or stagger to pass, and refills the stamina so that repeated
        // strikes do not run out of it. The HP is read after that, so earlier losses stay out.
        Await([] { return Player().GetState() == eOBJECT_STATE::NORMAL; });
        Player().SetStamina(Player().GetMaxStamina());
        const int lBefore = aTarget.GetHP();
        Play("frames 2\ntap B");
        Await([&] { return aTarget.GetHP() < lBefore; }, 90);
        // Comes to 0 when the limit passes without a hit, so a caller that needs a hit checks for
        // a positive loss.
        return lBefore - aTarget.GetHP();
    }
};

TEST_F(MeleeTest, AttackValueFollowsGradesStatsUpgradeAndEnchantment)
{
    using enum ePARAM_GRADE;
    struct Case {
        EquipBase::Grades grades;
        std::array<int, 4> stats;
        int upgrade;
        eENCHANT_TYPE enchant;
        int value;
    };
    const Case lCases[] = {
        {{C, D, E, NONE}, {15, 12, 10, 10}, 2, eENCHANT_TYPE::NONE, 33},
        {{S, NONE, NONE, NONE}, {20, 10, 10, 10}, 0, eENCHANT_TYPE::NONE, 40},
        {{S, NONE, NONE, NONE}, {21, 10, 10, 10}, 0, eENCHANT_TYPE::NONE, 33},
        // As A, A, S, S.
        {{S, S, S, S}, {10, 10, 10, 10}, 0, eENCHANT_TYPE::FLAME, 54},
        // Too weak for the sword.
        {{S, NONE, NONE, NONE}, {0, 10, 10, 10}, 0, eENCHANT_TYPE::NONE, 2},
    };
    Wield(kSword);
    HandEquipControl& lHand = *Player().GetRightHandControl();
    lHand.GetEquip().SetHorizontalPower(20);
    for (const Case& lCase : lCases) {
        // The same sword serves all cases, so each one sets every stat, grade, level and
        // enchantment; nothing carries over.
        Player().SetStrength(lCase.stats[0]);
        Player().SetDexterity(lCase.stats[1]);
        Player().SetIntelligence(lCase.stats[2]);
        Player().SetBelief(lCase.stats[3]);
        lHand.GetEquip().SetParamGrade(lCase.grades);
        lHand.GetEquip().SetUpgradeLevel(lCase.upgrade);
        lHand.GetEquip().SetEnchantType(lCase.enchant);
        EXPECT_EQ(lHand.ResultEquipmentsHandAtk(true), lCase.value);
    }
}

TEST_F(MeleeTest, TheHoeKillsAnInfestedCitizenForItsExperienceAndItsDrop)
{
    constexpr int kOre = 5000;
    const Ref<NpcPlayer> lFoe = AddFoe("InfestedCitizen:Infested", 0.42F);
    lFoe->m_ListDropTable = {{kOre, 1}};
    for (int lSwing = 0; lSwing < 12 && lFoe->GetHP() > 0; ++lSwing) {
        Strike(*lFoe);
    }
    ASSERT_EQ(lFoe->GetState(), eOBJECT_STATE::DIE);
    EXPECT_EQ(Player().GetExp(), lFoe->GetExp());

    Play("frames 120");
    // The bundle may have come to rest away from the foe, so the player is moved to where it lies.
    Play(Format("place {0} 0.3\nframes 10", FindActive("Item_From_").at(0)->GetPosition().x));
    Play("tap Event\nframes 30");
    EXPECT_NE(Player().GetInventorySlot(kOre), -1);
}

TEST_F(MeleeTest, ADropWhoseBundleLacksItsPartsIsLeftOutOrLiesStill)
{
    static constexpr std::string_view kBundle = "Game/Objects/Items/ItemObject.yaml";
    // Puts the bundle's own text back when the test is left, a failed ASSERT included; a later
    // test would otherwise load the altered one.
    struct Restore {
        std::string text = Resources::ReadFile(kBundle).value();
        ~Restore() { Resources::AddFile(kBundle, text); }
    } lRestore;
    const Ref<NpcPlayer> lFoe = AddDummy(0.42F);
    lFoe->m_ListDropTable = {{5000, 1}};

    // Without its event object nothing is left; without a body the bundle lies where the foe fell.
    const std::pair<std::string, bool> lCases[] = {
        {"SpriteView: {sprite: Game/Scenery/Objects/Bundle}\nBody: {}", false},
        {"SpriteView: {sprite: Game/Scenery/Objects/Bundle}\nEventObject: {m_eOnceMsgEvent: ITEM_TAKE}", true}};
    // The order of the cases matters: the first leaves nothing behind, so the second's count of
    // one is its own.
    for (const auto& [lYaml, lLeft] : lCases) {
        Resources::AddFile(kBundle, lYaml);
        lFoe->SpwanItem();
        Play("frames 2");
        const std::vector<Ref<Entity>> lDrops = FindActive("Item_From_");
        ASSERT_EQ(lDrops.size(), lLeft ? 1U : 0U) << lYaml;
        if (lLeft) {
            EXPECT_EQ(lDrops[0]->GetComponent<EventObject>()->m_listHavingItemIndex, std::vector<int>{5000});
            EXPECT_NEAR(lDrops[0]->GetPosition().x, lFoe->GetEntity().GetPosition().x, 0.01F);
            EXPECT_NEAR(lDrops[0]->GetPosition().y, lFoe->GetEntity().GetPosition().y, 0.01F);
        }
    }
}

TEST_F(MeleeTest, ASwingStrikesEachFoeOnceSparesFriendsAndStopsForAMoment)
{
    const Ref<NpcPlayer> lFoe = AddDummy(0.4F);
    const Ref<NpcPlayer> lFriend = AddDummy(0.35F);
    // Sharing the player's pact number is what makes this one a friend.
    lFriend->m_nPactNumber = Player().m_nPactNumber;

    const int lDamege = Strike(*lFoe);
    EXPECT_GT(lDamege, 0);
    EXPECT_LT(Player().GetAnimator()->GetSpeed(), 0.1F);
    Play("frames 90");
    // The rest of the swing has passed by now, and the loss is still that of one hit.
    EXPECT_EQ(lFoe->GetMaxHP() - lFoe->GetHP(), lDamege);
    EXPECT_FALSE(IsHurt(*lFriend));
}

TEST_F(MeleeTest, OverlappingHitStopsGiveBackTheSpeedFromBeforeTheFirst)
{
    Wield(kShield, true);
    Play("frames 30\ntap B");
    // A speed other than 1 shows whether the old speed comes back or merely a default.
    Player().GetAnimator()->SetSpeed(1.25F);
    // The second stop begins three frames into the first. Were it to remember the halted speed as
    // the one to give back, the animation would stay slow.
    for (const Ref<HandEquipControl>& lHand : {Player().GetRightHandControl(), Player().GetLeftHandControl()}) {
        lHand->StartRoutine(lHand->DoStopAndPlay());
        Play("frames 3");
    }
    Play("frames 8");
    EXPECT_EQ(Player().GetAnimator()->GetSpeed(), 1.25F);
}

TEST_F(MeleeTest, AShieldTakesTheEdgeOffABlowUntilTheStaminaIsGone)
{
    Wield(kShield, true);
    AddFoe("InfestedCitizen:InfestedFarmer", 0.8F);
    const auto lTakeBlow = [&] {
        Player().SetHP(Player().GetMaxHP());
        EXPECT_TRUE(Await([] { return IsHurt(Player()); }));
        return Player().GetMaxHP() - Player().GetHP();
    };
    const int lUnguarded = lTakeBlow();
    EXPECT_EQ(Player().GetState(), eOBJECT_STATE::DAMEGED);

    Await([] { return Player().GetState() == eOBJECT_STATE::NORMAL; });
    Play("hold X\nframes 2");
    // If the open blow cost 30, the guarded one must cost less than 15.
    EXPECT_LT(lTakeBlow(), lUnguarded / 2);
    EXPECT_EQ(Player().GetState(), eOBJECT_STATE::GUARD);

    EXPECT_TRUE(Await([] {
        // Emptied again at each check, or the stamina could recover before the next blow falls.
        Player().SetStamina(0);
        return Player().m_bStuned;
    }));
}

TEST_F(MeleeTest, AParryStunsAndTheFinisherFollowsInCloseUp)
{
    Wield(kSword);
    Learn(kCounter);
    const Ref<NpcPlayer> lFoe = AddFoe("InfestedCitizen:InfestedFarmer", 0.8F);
    lFoe->SetMaxHP(5000);
    lFoe->SetHP(5000);
    Play("tap Special");
    ASSERT_TRUE(Await([&] { return lFoe->m_fTargetDistance < 0.6F; }));
    Play("tap X");
    ASSERT_TRUE(Await([&] { return lFoe->m_bStuned; }, 90));
    EXPECT_FALSE(IsHurt(Player()));

    EXPECT_GT(Strike(*lFoe), 0);
    EXPECT_TRUE(Player().IsCriticalAttackMove());
    EXPECT_NEAR(Camera::FindMain()->size, 1, 0.01F);
    EXPECT_TRUE(Await([] { return Player().GetState() == eOBJECT_STATE::NORMAL && Camera::FindMain()->size > 2.49F; }));
}

TEST_F(MeleeTest, AHitSoundsAsItsWeaponAndIsSilentWithoutComplaintWhereTheWeaponHasNoSound)
{
    // Item, the hand that holds it, and its sound.
    const std::tuple<int, bool, std::string_view> lCases[] = {
        {kSword, false, "WEAPON_SWORD"}, {100, true, "WEAPON_BOW"}, {101, true, ""}, {20, false, ""}, {22, false, ""}};
    const Ref<NpcPlayer> lFoe = AddDummy(0.42F);
    for (const auto& [lItem, lLeftHand, lSound] : lCases) {
        SCOPED_TRACE(lItem);
        Wield(lItem, lLeftHand);
        HandEquipControl& lHand = *(lLeftHand ? Player().GetLeftHandControl() : Player().GetRightHandControl());
        ASSERT_EQ(lHand.m_Equip.m_nEquipItemIndex, lItem);
        Play("sounds");
        const int lHp = lFoe->GetHP();
        const int lErrors = LogManager::GetErrorCount();
        // The hit is delivered directly, so no sound of a swing mixes in.
        lFoe->AttackDone(lHand, lFoe->GetEntity().GetPosition());
        Play("frames 1");
        EXPECT_LT(lFoe->GetHP(), lHp);
        EXPECT_EQ(LogManager::GetErrorCount(), lErrors);
        const std::string lHeard = Play("sounds").ToJson();
        EXPECT_EQ(Contains(lHeard, "/WEAPON_"), !lSound.empty()) << lHeard;
        if (!lSound.empty()) {
            // The closing quote makes the name the end of the path, so a longer name that begins
            // alike does not match.
            EXPECT_TRUE(Contains(lHeard, Format("/{0}\"", lSound))) << lHeard;
        }
    }
}

TEST_F(MeleeTest, EachEnchantmentShowsSoundsAndWorks)
{
    using enum eENCHANT_TYPE;
    for (const eENCHANT_TYPE lEnchant : {DARK, BLACK_FLAME, FLAME, WIND, HOLY_WIND, HEAVEN}) {
        SCOPED_TRACE(EnumName(lEnchant));
        Wield(kSword, false, lEnchant);
        Player().SetHP(1);
        const Ref<NpcPlayer> lFoe = AddDummy(0.42F);
        const int lDamege = Strike(*lFoe);
        // Above 40, so that the division by 40 below gives at least 1 and the burn can be seen.
        ASSERT_GT(lDamege, 40);
        EXPECT_TRUE(Heard(Format("ENCHANT_{0}", EnumName(lEnchant))));
        const std::string lEffect = Format("EnchantType_{0}", EnumName(lEnchant));
        EXPECT_EQ(FindActive(lEffect).size(), 1U);
        Play("frames 4");
        EXPECT_EQ(lFoe->m_Rigidbody2D->GetVelocity().y > 2, lEnchant == HOLY_WIND);

        Play("frames 400");
        // The burn is five whole-number shares of the hit. A hit of 60 burns 60 / 20 * 5 = 15
        // under FLAME and 60 / 40 * 5 = 5 under BLACK_FLAME, since 1.5 is cut to 1 first.
        const int lBurnt = lEnchant == FLAME ? lDamege / 20 * 5 : (lEnchant == BLACK_FLAME ? lDamege / 40 * 5 : 0);
        EXPECT_EQ(lFoe->GetMaxHP() - lFoe->GetHP(), lDamege + lBurnt);
        // DARK gives back a tenth of the hit, 6 of 60, and BLACK_FLAME as much as it burnt.
        EXPECT_EQ(Player().GetHP() - 1, lEnchant == DARK ? lDamege / 10 : (lEnchant == BLACK_FLAME ? lBurnt : 0));
        EXPECT_TRUE(FindActive(lEffect).empty());
        // Removed so that the next enchantment's swing meets a single foe.
        lFoe->GetEntity().Destroy();
    }
}

} // namespace
} // namespace tumble
