/*
 * Puts one person on an empty stretch of road and checks what the player and the person sense of
 * each other and of the ground, and how bodies behave under the ceiling. The tests mix script
 * lines given to Play, which let frames pass, with direct reads and writes of game state between
 * them. A change made directly therefore shows its effect after the next Play.
 */
#include "actors/people/NpcPlayer.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/objects/World.h"
#include "platform/physics/Body.h"
#include "support/FieldTest.h"

namespace tumble {
namespace {

class Probes : public FieldTest {
protected:
    // Makes a person on the empty road west of the village.
    Ref<NpcPlayer> SpawnPerson(const std::string& aKindAndKey, float aY = 0.3F)
    {
        const Ref<Entity> lPerson = Resources::Load<Template>("Game/Objects/npc/Generals/HumanTypes/NpcPlayer_Human")
                                        ->Instantiate({10, aY, 0}, 0);
        // The tests share one template; the name and the starting height are what tell a giant
        // from a villager here.
        lPerson->SetName(aKindAndKey);
        // Leaves the player at x 8, two units short of the person at x 10, so a test starts out of
        // touch.
        Play("place 8 0.3\nframes 10");
        return lPerson->GetComponent<NpcPlayer>();
    }
};

TEST_F(Probes, OnlyAStrangersBodySlowsAndOnlyWhileItIsThere)
{
    const float lNormal = Player().GetMaxMoveSpeed();
    const Ref<NpcPlayer> lElder = SpawnPerson("NpcPlayer:Elder");
    for (const int lPact : {0, 3}) {
        lElder->m_nPactNumber = lPact;
        Play("place 10 0.3\nframes 5");
        // Pact 3 makes the elder a stranger: a normal speed of 2 would fall to 0.5. Pact 0 leaves
        // it whole.
        EXPECT_FLOAT_EQ(Player().GetMaxMoveSpeed(), lPact == 0 ? lNormal : lNormal / 4);
        Play("place 8 0.3\nframes 5");
        EXPECT_FLOAT_EQ(Player().GetMaxMoveSpeed(), lNormal);
    }
}

TEST_F(Probes, SeeWhoIsAheadAndForgetTheDead)
{
    const Ref<NpcPlayer> lElder = SpawnPerson("NpcPlayer:Elder");
    Play("place 9.7 0.3\nframes 5");
    EXPECT_EQ(Player().m_SightdObject, lElder);
    EXPECT_EQ(Player().m_ForwardObject, lElder);

    lElder->DoDamege(100000);
    Play("frames 5");
    EXPECT_FALSE(Player().m_SightdObject);
    EXPECT_FALSE(Player().m_ForwardObject);
    Play("frames 120");
    EXPECT_LT(lElder->m_Head->GetPosition().y, 0.2F) << "the dead do not stay on their feet";
}

TEST_F(Probes, AGiantFindsTheGroundUnderItsFeet)
{
    const Ref<NpcPlayer> lGiant = SpawnPerson("GiantHuman:Giant", 0.7F);
    Play("frames 40");
    // Thirty samples over 60 frames, since a probe that flickers could pass a single look.
    for (int i = 0; i < 30; ++i) {
        Play("frames 2");
        ASSERT_TRUE(lGiant->m_bLandChecker);
        ASSERT_FALSE(lGiant->m_bEdgeBlankCheck);
    }
}

TEST_F(Probes, TheCeilingSendsATumblingBodyStraightDown)
{
    Play("place 15 153");
    Player().GetEntity().SetRotation(120);
    Player().m_Rigidbody2D->SetVelocity({0, 30});
    Play("until player.y < 60 30\nexpect player.y > 50\nexpect player.x > 14\nexpect player.x < 16");
}

TEST_F(Probes, ABodyThrownAgainstTheCeilingStaysInOnePiece)
{
    const Ref<NpcPlayer> lFarmer = SpawnPerson("Citizen:Farmer");
    // The road's lid would turn the body back long before the ceiling.
    World::Find("Lid")->SetActive(false);
    // A deadly blow from a fast ball throws the limp body far above the ceiling's height.
    lFarmer->m_vLastHitback = {0, 12000};
    lFarmer->DoDamege(100000);
    float lHighest = 0;
    for (int i = 0; i < 300; ++i) {
        Play("frames 2");
        const Vec2 lHead(lFarmer->m_Head->GetPosition());
        lHighest = std::max(lHighest, lHead.y);
        for (const Ref<Body>& lLimb : lFarmer->GetEntity().GetComponentsBelow<Body>()) {
            // Switched-off bodies are not held to the limits.
            if (lLimb->IsEnabled()) {
                const Vec2 lAt(lLimb->GetEntity().GetPosition());
                ASSERT_TRUE(std::isfinite(lAt.x) && std::isfinite(lAt.y)) << "frame " << i * 2;
                ASSERT_LT(glm::distance(lAt, lHead), 3) << lLimb->GetEntity().GetPath() << " at frame " << i * 2;
            }
        }
    }
    // A throw that fell short would keep its limbs together too, and prove nothing.
    EXPECT_GT(lHighest, 150) << "the body never reached the ceiling";
}

} // namespace
} // namespace tumble
