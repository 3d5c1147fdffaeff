/*
 * Walks the player over placed objects with scripted keys and then reads the gold and the player's
 * floor and ladder references, so that contact, payment and climbing are tested together.
 */
#include "support/RoadTest.h"
#include "world/objects/BoxObject.h"
#include "world/objects/CoinBase.h"

namespace tumble {
namespace {

using FieldObjectsTest = RoadTest;

TEST_F(FieldObjectsTest, ABoxAndACoinPayOnce)
{
    const Ref<BoxObject> lBox = Place("Game/Objects/MapObjects/Box", "Box", {-0.6F, -0.28F})->GetComponent<BoxObject>();
    const Ref<CoinBase> lCoin = Place("Game/Objects/MapObjects/Coin", "Coin", {-1.2F, 0})->GetComponent<CoinBase>();
    lCoin->SetGoldAmount(7);
    // The sum is taken before the walk, because the box's amount is 0 once it has paid. The way
    // back to the right crosses the same stretch, so a second payment would break it.
    const int lGold = Player().GetGold() + lBox->m_nGoldAmount + 7;
    Play("hold Left\nframes 50\nrelease Left\nhold Right\nframes 50\nrelease Right");
    EXPECT_EQ(Player().GetGold(), lGold);
    EXPECT_EQ(lBox->m_nGoldAmount, 0);
    EXPECT_FALSE(lCoin);
}

TEST_F(FieldObjectsTest, ThePlayerClimbsToAFloorDropsThroughItAndCanStillJump)
{
    Place("Game/Objects/MapObjects/Ladder", "Ladder", {0, -0.28F});
    Place("Game/Objects/MapObjects/Floor", "Floor", {0, 0.92F});
    // The player climbs above the floor's 0.92, steps off the ladder to the left, and must still
    // be up there 40 frames later.
    Play("key upArrow down\nuntil player.y > 1.5 200\nkey upArrow up\nkey leftArrow down\nframes 15\nkey leftArrow up");
    Play("frames 40\nexpect player.y > 1.4");
    EXPECT_TRUE(Player().m_CurrentFloor);
    EXPECT_FALSE(Player().m_CurrentLadder);

    Play("key downArrow down\ntap A\nuntil player.y < 0.3 90\nkey downArrow up\nframes 20");
    EXPECT_FALSE(Player().m_CurrentFloor);

    Play("hold Right\nframes 60\nrelease Right");
    EXPECT_TRUE(Player().IsJumpCondition()) << "after walking past the ladder's foot";
}

} // namespace
} // namespace tumble
