/*
 * Places people on a road by name and checks what they become, carry and do on their own. The name
 * of a placeholder gives a kind and a row of the people table, and the placed person is then
 * watched frame by frame through RunUntil. The tests of patrol, chase and archery leave the
 * person's will switched on, so they wait for a result within a bound instead of counting on an
 * exact frame.
 */
#include "actors/people/Townsfolk.h"
#include "combat/equipment/HandEquipControl.h"
#include "data/items/ItemBase.h"
#include "data/people/NpcPlayerDataList.h"
#include "platform/base/Log.h"
#include "support/RoadTest.h"

namespace tumble {
namespace {

using enum eEQUIPMENT_SLOT_TYPE;

class PeopleTest : public RoadTest {
protected:
    // Gives the item index, or -1 for an empty slot.
    static int Held(const NpcPlayer& aPerson, eEQUIPMENT_SLOT_TYPE aSlot)
    {
        return aPerson.Equipment(aSlot)->IsEquip() ? aPerson.Equipment(aSlot)->GetIndex() : -1;
    }

    // Tests the condition before each frame and once more at the end, so a condition that holds at
    // the start costs no frame. It may be evaluated twice in the same frame; one that changes
    // something must bear that.
    bool RunUntil(const std::function<bool()>& aCondition, int aFrames)
    {
        for (int i = 0; i < aFrames && !aCondition(); ++i) {
            m_Game.RunFrames(1);
        }
        return aCondition();
    }

    static float XOf(const BaseObject& aActor) { return aActor.GetEntity().GetPosition().x; }
};

TEST_F(PeopleTest, APlaceholderBecomesTheKindAndTheRowInItsName)
{
    // The "(2)" behind the row's name must not disturb the search for the row.
    const Ref<NpcPlayer> lNoble = PlacePerson("Noble:Noble (2)", 1);
    ASSERT_TRUE(lNoble.As<Noble>());
    EXPECT_TRUE(lNoble->GetEntity().GetName().starts_with("Noble|"));
    EXPECT_FALSE(lNoble->GetComponent<NpcPlayerLoader>());
    EXPECT_EQ(lNoble->mFame, NpcPlayerDataList::Instance().NameKeyToNPCData("Noble").mFame);
    // The garments of a set lie in a row in the item table: head at 500 or 565, boots four places
    // later.
    const int lFirstGarment = lNoble->GetGender() == eGENDER::MALE ? 500 : 565;
    EXPECT_EQ(Held(*lNoble, HEAD_ARMOR), lFirstGarment);
    EXPECT_EQ(Held(*lNoble, BOOTS_ARMOR), lFirstGarment + 4);

    // The same row gives each kind its own tool.
    const std::vector<std::pair<std::string, int>> lTools = {
        {"Slave", 4}, {"Slave_female", 5}, {"Slave_Move", -1}, {"NpcPlayer", -1}};
    for (const auto& [lKind, lTool] : lTools) {
        EXPECT_EQ(Held(*PlacePerson(lKind + ":Slave", 2), RIGHT_HAND), lTool) << lKind;
    }
    // The title follows the kind and not the row, which is that of a farmer.
    EXPECT_EQ(PlacePerson("RedKnight:Farmer", 3)->mTitleNameKey, "Title_RedKnight");

    // CoinBase is not a kind of person. The placeholder stays as it was and one error is logged;
    // the count is then reset because that error was wanted.
    const Ref<Entity> lNobody = Place("Game/Fields/People/Person", "CoinBase:Farmer", {1, 0});
    EXPECT_EQ(lNobody->GetName(), "CoinBase:Farmer");
    EXPECT_EQ(Log::ErrorCount(), 1);
    Log::ResetErrors();
}

TEST_F(PeopleTest, WorkingSlavesAreStrongEnoughForTheirTools)
{
    for (const std::string_view lName : {"Slave:Slave", "Slave_female:SlaveWoman"}) {
        SCOPED_TRACE(lName);
        const Ref<NpcPlayer> lSlave = PlacePerson(lName, 1.5F);
        EXPECT_FALSE(lSlave->GetRightHandControl()->IsOverWeight());
        // The animation name is empty until the slave first strikes, so the check waits for a
        // blow.
        ASSERT_TRUE(RunUntil([&] { return !lSlave->m_strLastResultHandAnimation.empty(); }, 120));
        EXPECT_FALSE(Contains(lSlave->m_strLastResultHandAnimation, "OverHeavy"))
            << lSlave->m_strLastResultHandAnimation;
        lSlave->GetEntity().Destroy();
    }
}

TEST_F(PeopleTest, ABowNeedsBothHands)
{
    const Ref<NpcPlayer> lPerson = PlacePerson("NpcPlayer:Elder", 1);
    // The steps build on each other. The shield joins the sword, the bow goes to the left hand
    // although the right was asked for and clears both, the sword drives out the bow, and index -1
    // changes nothing.
    const std::vector<std::tuple<int, bool, int, int>> lSteps = {
        {6, false, -1, 6}, {300, true, 300, 6}, {100, false, 100, -1}, {6, false, -1, 6}, {-1, false, -1, 6}};
    for (const auto& [lItem, lLeftHand, lLeft, lRight] : lSteps) {
        lPerson->EquipItemIndex(lItem, lLeftHand);
        EXPECT_EQ(std::pair(Held(*lPerson, LEFT_HAND), Held(*lPerson, RIGHT_HAND)), std::pair(lLeft, lRight)) << lItem;
    }
}

TEST_F(PeopleTest, APatrolTurnsEveryFiveSecondsAlsoAfterBeingSwitchedOff)
{
    const Ref<NpcPlayer> lFarmer = PlacePerson("Citizen:Farmer", 2);
    const float lStart = XOf(*lFarmer);
    // Five seconds are about 300 frames. At 280 the farmer must still be far to the left, and the
    // turn must come within the next 30.
    m_Game.RunFrames(280);
    EXPECT_LT(XOf(*lFarmer), lStart - 1);
    EXPECT_TRUE(RunUntil([&] { return lFarmer->m_bDoRight; }, 30));

    // Switching off breaks the patrol; after switching on, it must start again and turn once more
    // within one period.
    lFarmer->GetEntity().SetActive(false);
    lFarmer->GetEntity().SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return lFarmer->m_bDoLeft; }, 310));
}

TEST_F(PeopleTest, AnEnemyWhoSeesThePlayerChasesStrikesAndBacksOffWhenTired)
{
    const Ref<NpcPlayer> lThief = PlacePerson("NpcPlayer:Thief", 2);
    EXPECT_TRUE(RunUntil([&] { return lThief->GetState() == eOBJECT_STATE::RUN; }, 120));
    EXPECT_TRUE(RunUntil([&] { return Player().GetHP() < Player().GetMaxHP(); }, 300));

    const auto lIsRetreating = [&] {
        // Stamina is pressed down at every check, so that recovery between frames cannot end the
        // tiredness early.
        lThief->SetStamina(lThief->GetMaxStamina() * 0.1F);
        return lThief->GetState() == eOBJECT_STATE::RETREAT;
    };
    ASSERT_TRUE(RunUntil(lIsRetreating, 300));
    m_Game.RunFrames(40);
    // Forty frames later the thief must be out of striking range, and with full stamina the chase
    // begins again.
    EXPECT_GT(XOf(*lThief), XOf(Player()) + lThief->m_fOriginalAttackingRange);
    lThief->SetStamina(lThief->GetMaxStamina());
    EXPECT_TRUE(RunUntil([&] { return lThief->GetState() == eOBJECT_STATE::RUN; }, 40));
}

TEST_F(PeopleTest, AnArcherShootsFromWhereHeStandsAndStaysDeadThoughHeWasTakingAim)
{
    const Ref<NpcPlayer> lArcher = PlacePerson("NpcArcher:PalaceArcher", 2.5F);
    const float lPost = XOf(*lArcher);
    EXPECT_TRUE(RunUntil([&] { return Player().GetHP() < Player().GetMaxHP(); }, 600));
    EXPECT_NEAR(XOf(*lArcher), lPost, 0.05F);

    // The archer is killed in the middle of waiting to shoot. What was still to follow that wait
    // must not bring him back from death during the next 90 frames.
    ASSERT_TRUE(RunUntil([&] { return lArcher->m_bNowAiWait; }, 200));
    const int lExp = Player().GetExp();
    lArcher->DoDamege(lArcher->GetHP() * 2);
    lArcher->SetState(eOBJECT_STATE::DIE);
    m_Game.RunFrames(90);
    EXPECT_EQ(lArcher->GetState(), eOBJECT_STATE::DIE);
    // The experience is compared with the value from before the kill, so a second payment would
    // show.
    EXPECT_EQ(Player().GetExp(), lExp + lArcher->GetExp());
}

} // namespace
} // namespace tumble
