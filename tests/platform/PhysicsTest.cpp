/*
 * Builds small scenes from YAML text, lets game time run, and checks how bodies move, sleep and
 * touch. Scenes come from Make or from the fixture's ground and walker; RunFrames and RunSeconds
 * drive the steps in which contacts are found and told. An Ear added to an object notes what it
 * hears in order, so a test can compare a whole history of touches instead of one state. Position
 * and height checks allow a small tolerance, because resting shapes settle slightly off their
 * exact geometry.
 */
#include "platform/physics/Physics.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/content/Resources.h"
#include "platform/graphics/TileMap.h"
#include "platform/physics/Body.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Contact.h"
#include "support/WorldTest.h"

#include <fmt/format.h>

#include <limits>

namespace tumble {
namespace {

using Lines = std::vector<std::string>;

// Writes down what its object hears: "+Wall" for a contact's beginning, "-(Zone)" for a trigger's end.
class Ear final : public Component {
public:
    // Kept in the order of arrival, begins and ends together, so a test can clear it after
    // settling and then compare only what follows.
    Lines heard;
    // Does nothing by default, so that Begin can call it without a check.
    std::function<void()> onBegin = [] {};

private:
    void OnContactBegin(const Contact& aIt) override { Begin("+" + aIt.other.GetEntity().GetName()); }
    void OnContactEnd(const Contact& aIt) override { heard.push_back("-" + aIt.other.GetEntity().GetName()); }
    void OnTriggerBegin(Collider& aIt) override { Begin("+(" + aIt.GetEntity().GetName() + ")"); }
    void OnTriggerEnd(Collider& aIt) override { heard.push_back("-(" + aIt.GetEntity().GetName() + ")"); }

    // Notes the line before calling the hook, so a hook that looks at the history already finds
    // the current touch in it. Ends have no hook.
    void Begin(const std::string& aLine)
    {
        heard.push_back(aLine);
        onBegin();
    }
};

class PhysicsTest : public WorldTest {
protected:
    // The box is 1 high and shifted down by half of that, so its top lies exactly at y = 0 and
    // heights in the tests read as heights above the ground.
    static Ref<Entity> MakeGround()
    {
        return Make("{name: Ground, layer: Tile, BoxCollider: {size: [400, 1], offset: [0, -0.5]}}");
    }

    static Ref<Entity> MakeWalker(Vec2 aPosition)
    {
        // The walker stands on the feet edge, not on the capsule: the edge lies 0.26 below the
        // origin, the capsule's bottom only 0.22 - 0.05 = 0.17. On ground at y = 0 the origin
        // therefore rests near 0.26 to 0.28. The edge runs from -0.05 to 0.07, so mirroring the
        // walker really moves its feet.
        const Ref<Entity> lWalker = Make(R"(
name: Walker
layer: Ball
Body: {gravityScale: 2, fixedRotation: true, continuous: true}
CapsuleCollider: {size: [0.24, 0.44], offset: [0, 0.05], friction: 0}
children:
  Feet: {layer: Feet, EdgeCollider: {points: [[-0.05, -0.26], [0.07, -0.26]]}}
)");
        lWalker->SetPosition(aPosition);
        return lWalker;
    }

    static Ref<Body> BodyOf(const Ref<Entity>& aObject) { return aObject->GetComponent<Body>(); }
};

TEST_F(PhysicsTest, WalksOverTilesAndUpASlopeOnOneUnbrokenContact)
{
    const std::string lRun(200, '#');
    // The expected heights fit tiles of half a unit: the lower row's top is at y = 0, and the
    // slope in columns 200 and 201 runs from x = -1 + 200 * 0.5 = 99 to 100, rising by half a
    // unit.
    const Ref<Entity> lMap = Make(R"(
name: Tiles
layer: Tile
position: [-1, -0.5]
TileMapCollider: {}
TileMap:
  legend: {"#": {solid: true}, "a": {heights: [0, 0.5]}, "b": {heights: [0.5, 1]}}
  rows: [")" + std::string(200, '.') +
                                  R"(ab", ")" + lRun + R"(##"])");
    const Ref<Entity> lWalker = MakeWalker({0, 0.3F});
    const Ref<Ear> lEar = lWalker->FindChild("Feet")->AddComponent<Ear>();
    RunSeconds(0.5F);

    // The frame limit turns a walker stuck on a seam into a failure instead of an endless loop. At
    // 2 a second, then 1 a second for the last stretch, the way takes about 51 seconds, or some
    // 3030 frames at 60 a second.
    for (int lFrame = 0; lWalker->GetPosition().x < 99.8F; ++lFrame) {
        ASSERT_LT(lFrame, 3500) << "caught at " << lWalker->GetPosition().x;
        // Exactly zero, since the smallest bump at a seam between two tiles would show as vertical
        // speed. The check stops before the slope, where rising is expected.
        if (lWalker->GetPosition().x < 98.5F) {
            ASSERT_EQ(BodyOf(lWalker)->GetVelocity().y, 0);
        }
        // Only the horizontal speed is forced; the vertical one is handed back as it was, so that
        // gravity and the slope keep acting.
        BodyOf(lWalker)->SetVelocity({lWalker->GetPosition().x < 98.5F ? 2 : 1, BodyOf(lWalker)->GetVelocity().y});
        // Turns the walker around every 50 frames, which shifts the feet edge under it; the
        // contact has to outlive that too.
        lWalker->SetLocalScale(Vec2(lFrame % 100 < 50 ? 1 : -1, 1));
        RunFrames();
    }
    // At x = 99.8 the slope is 0.4 high, and 0.4 + 0.26 gives 0.66.
    EXPECT_GT(lWalker->GetPosition().y, 0.65F);
    EXPECT_EQ(lEar->heard, Lines{"+Tiles"});

    // Takes the slope away from under the standing walker. Row 1 is the upper one, so the full row
    // below remains and the walker drops back to the height of flat ground.
    for (const int lColumn : {200, 201}) {
        lMap->GetComponent<TileMap>()->SetTile(lColumn, 1, -1);
    }
    BodyOf(lWalker)->SetVelocity({0, 0});
    RunSeconds(1);
    EXPECT_NEAR(lWalker->GetPosition().y, 0.28F, 0.02F);
}

// The feet touch the one-way floor on the way up without being stopped, and land on it on the way
// down.
TEST_F(PhysicsTest, JumpsUpThroughAFloorStandsOnItAndDropsThroughAsATrigger)
{
    MakeGround();
    const Ref<Ear> lFloor =
        Make("{layer: Floor, position: [0, 0.8], BoxCollider: {size: [2, 0.08], oneWay: true}}")->AddComponent<Ear>();
    const Ref<Entity> lWalker = MakeWalker({0, 0.3F});
    BodyOf(lWalker)->SetVelocity({0, 7});
    RunSeconds(2);
    // The floor's top is at 0.8 + 0.04 = 0.84, and the feet hang 0.26 below the origin, which
    // gives about 1.1.
    EXPECT_NEAR(lWalker->GetPosition().y, 1.12F, 0.02F);
    EXPECT_EQ(BodyOf(lWalker)->GetVelocity().y, 0);
    EXPECT_FALSE(BodyOf(lWalker)->IsAwake());

    const Ref<Collider> lFeet = lWalker->FindChild("Feet")->GetComponent<Collider>();
    // With the feet no longer solid nothing holds the walker on the floor, and on the ground it
    // comes to rest on its capsule, lower than on its feet.
    lFeet->SetTrigger(true);
    RunSeconds(1);
    EXPECT_LT(lWalker->GetPosition().y, 0.3F);
    // The first pair is the passage upwards, the second begin is the landing. That touch began as
    // a contact but ends as a trigger's, because the feet had become a trigger by then, and it is
    // told only once.
    EXPECT_EQ(lFloor->heard, (Lines{"+Feet", "-Feet", "+Feet", "-(Feet)"}));
}

TEST_F(PhysicsTest, AtFullSpeedMissesNeitherAThinTriggerNorTheGround)
{
    Make("{name: Ground, layer: Tile, EdgeCollider: {points: [[-50, 0], [50, 0]]}}");
    const Ref<Ear> lZone =
        Make("{layer: Zone, position: [0, 5.1], BoxCollider: {size: [9, 0.02], trigger: true}}")->AddComponent<Ear>();
    const Ref<Entity> lBall = MakeWalker({0, 10});
    // At 100 a second a frame of 1/60 second covers about 1.7 units, while the zone is 0.02 thick
    // and the ground is a line without thickness. Checking only the places where steps end would
    // miss both.
    BodyOf(lBall)->SetVelocity({0, -100});
    RunSeconds(1);
    EXPECT_NEAR(lBall->GetPosition().y, 0.29F, 0.02F);
    EXPECT_EQ(lZone->heard, (Lines{"+(Walker)", "-(Walker)"}));
}

TEST_F(PhysicsTest, AnAnimatedHandStrikesOnceAndPushesNothing)
{
    // Registers the controller from text under the path that the rig names below, so it has to
    // come before the rig is made.
    Resources::AddFile("Test/Arm.controller.yaml", "clips: {Still: {}, Swing: {length: 0.3, Arm: [0, 170]}}");
    MakeGround();
    const Ref<Entity> lVictim = MakeWalker({0.6F, 0.3F});
    Make("{name: Chest, layer: Parts, CapsuleCollider: {size: [0.3, 0.5]}}", lVictim);
    const Ref<Entity> lFighter = MakeWalker({0, 0.3F});
    const Ref<Entity> lRig = Make(R"(
AnimationPlayer: {controller: Test/Arm}
children:
  Arm: {children: {Hand: {layer: Hand, position: [0, -0.2], PolygonCollider: {points: [[0, 0.2], [0.04, 0], [0, -0.4]]}}}}
)",
                                  lFighter);
    const Ref<Ear> lEar = lVictim->AddComponent<Ear>();
    RunSeconds(2);
    // The fighter has to be asleep before the swing, so that the test shows an animated collider
    // striking although its body rests.
    ASSERT_FALSE(BodyOf(lFighter)->IsAwake());

    // Drops what was heard while both walkers settled, leaving only the strike to compare.
    lEar->heard.clear();
    lRig->GetComponent<AnimationPlayer>()->Play("Swing");
    RunSeconds(1);
    EXPECT_EQ(lEar->heard, (Lines{"+Hand", "-Hand"}));
    EXPECT_NEAR(lVictim->GetPosition().x, 0.6F, 0.001F);
}

TEST_F(PhysicsTest, AJointedFigureGoesLimpWithinItsLimitsMirroredOrNot)
{
    MakeGround();
    const std::string lLimb = "layer: Limp, Body: {}, CapsuleCollider: {size: [0.06, 0.2], offset: [0, -0.1]}, ";
    // Each limb hangs from its origin down to -0.2, and the next one is placed there, so the hinge
    // sits at the lower end of its parent.
    const std::string lJoint = lLimb + "position: [0, -0.2], Hinge: {limits: [0, 100]}";
    for (const float lFacing : {1.0F, -1.0F}) {
        // Made inactive, so that the figure is placed and mirrored before its bodies and hinges
        // come to life. The two figures stand at x = 10 and -10 and cannot fall onto each other.
        const Ref<Entity> lRoot = Make("{active: false, children: {Trunk: {" + lLimb + "children: {Thigh: {" + lJoint +
                                       ", rotation: 30, children: {Shin: {" + lJoint + "}}}}}}}");
        lRoot->SetPosition(Vec2(10 * lFacing, 1));
        lRoot->SetLocalScale(Vec2(lFacing, 1));
        lRoot->SetActive(true);
        BodyOf(lRoot->FindChild("Trunk"))->AddForce({200 * lFacing, 100});
        RunSeconds(6);
        for (const char* lName : {"Thigh", "Shin"}) {
            const Ref<Entity> lPart = lRoot->FindDescendant(lName);
            EXPECT_FALSE(BodyOf(lPart)->IsAwake());
            EXPECT_NEAR(lPart->GetPosition().y, 0.15F, 0.15F);
            // The hinge must still hold the limb at its parent's end, less than 0.01 from where it
            // was placed.
            EXPECT_LT(glm::distance(Vec2(lPart->GetLocalPosition()), Vec2(0, -0.2F)), 0.01F);
            // Means -3 to 103 degrees: the limits of 0 to 100 with 3 degrees of give at either
            // end, the same for the mirrored figure.
            EXPECT_NEAR(WrapDegrees(lPart->GetLocalRotation()), 50, 53);
        }
    }
}

TEST_F(PhysicsTest, TellsTheMovingSideFirstAndEndsContactsThatAreSwitchedOffOrDestroyed)
{
    const Ref<Entity> lGround = MakeGround();
    const Ref<Entity> lWalker = MakeWalker({0, 0.5F});
    const Ref<Ear> lEar = lWalker->AddComponent<Ear>();
    Lines lOrder;
    // Both hooks write to one list, which shows the order between two objects that their separate
    // histories could not.
    lEar->onBegin = [&] { lOrder.emplace_back("walker"); };
    lGround->AddComponent<Ear>()->onBegin = [&] { lOrder.emplace_back("ground"); };
    RunSeconds(1);
    EXPECT_EQ(lOrder, (Lines{"walker", "ground"}));

    // Switching the walker off ends the contact, and switching it on again begins a new one. The
    // frames after each change give physics the time to tell it.
    for (const bool lActive : {false, true}) {
        lWalker->SetActive(lActive);
        RunFrames(5);
    }
    lGround->Destroy();
    RunFrames();
    EXPECT_EQ(lEar->heard, (Lines{"+Ground", "-Ground", "+Ground", "-Ground"}));
}

// By the time a touch is told, it has stopped the body; the speed it came with is still known.
TEST_F(PhysicsTest, AContactIsToldWithTheSpeedThatBroughtTheBodyIntoIt)
{
    Make("{name: Wall, layer: Tile, position: [1, 0], BoxCollider: {bounce: 0}}");
    const Ref<Entity> lBall = Make("{layer: Ball, Body: {gravityScale: 0}, CircleCollider: {radius: 0.1, bounce: 0}}");
    BodyOf(lBall)->SetVelocity({4, 0});
    const Ref<Ear> lEar = lBall->AddComponent<Ear>();
    Vec2 lLeft;
    Vec2 lCame;
    // Reads both speeds inside the callback, as half a second later they would belong to another
    // step.
    lEar->onBegin = [&] {
        lLeft = BodyOf(lBall)->GetVelocity();
        lCame = BodyOf(lBall)->GetVelocityBeforeStep();
    };
    RunSeconds(0.5F);
    // Stops the test if no touch came, because then neither speed was ever assigned.
    ASSERT_EQ(lEar->heard, Lines{"+Wall"});
    EXPECT_LT(std::abs(lLeft.x), 0.005F);
    EXPECT_NEAR(lCame.x, 4, 0.01F);
}

TEST_F(PhysicsTest, TriggersMeetTriggersOfOtherBodiesWhileTheyOverlapAndOneOfThemMoves)
{
    const auto lMakeTrigger = [](std::string_view aName, std::string_view aLayer, float aX) {
        return Make(fmt::format("{{name: {0}, layer: {1}, position: [{2}, 0], BoxCollider: {{trigger: true}}}}", aName,
                                aLayer, aX));
    };
    lMakeTrigger("Sight", "Sight", 0);
    const Ref<Ear> lStillEar = lMakeTrigger("Twin", "BodyProbe", 0.2F)->template AddComponent<Ear>();
    lMakeTrigger("Deaf", "Npc", 2);
    const Ref<Entity> lResting = lMakeTrigger("Resting", "Sight", 4);
    const Ref<Entity> lProbe = Make(R"(
name: Probe
layer: BodyProbe
position: [-2, 0]
Body: {gravityScale: 0}
BoxCollider: {size: [0.2, 0.2], trigger: true}
)");
    const Ref<Ear> lEar = lProbe->AddComponent<Ear>();
    // Two seconds at 1.5 a second carry the probe from -2 to 1, through Sight and then Twin, which
    // lies 0.2 further on.
    BodyOf(lProbe)->SetVelocity({1.5F, 0});
    RunSeconds(2);
    BodyOf(lProbe)->SetVelocity({0, 0});
    // Sets the probe down inside Resting instead of flying it in; the overlap must be noticed all
    // the same.
    lProbe->SetPosition(Vec2(4, 0));
    RunSeconds(2);
    EXPECT_FALSE(BodyOf(lProbe)->IsAwake()) << "a body that rests inside a trigger falls asleep there";
    EXPECT_EQ(lEar->heard, (Lines{"+(Sight)", "+(Twin)", "-(Sight)", "-(Twin)", "+(Resting)"}))
        << "not a trigger on a layer that it does not meet";
    EXPECT_EQ(lStillEar->heard, (Lines{"+(Probe)", "-(Probe)"})) << "two triggers that never move never meet";

    // The probe is asleep by now, and still has to hear that the other side has gone.
    lResting->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(lEar->heard.back(), "-(Resting)");
}

TEST_F(PhysicsTest, LayersAndPairsDecideWhoMeets)
{
    const Ref<Entity> lPerson =
        Make("{name: Person, layer: Npc, Body: {gravityScale: 0, kind: KINEMATIC}, BoxCollider: {}}");
    const Ref<Entity> lBall = Make("{layer: Ball, Body: {gravityScale: 0}, CircleCollider: {radius: 0.1}}");
    // Throws the ball afresh from x = -1 at 4 a second. Unhindered it reaches 1 after half a
    // second; stopped by the person it stays left of 0.
    const auto lPassesThrough = [&] {
        lBall->SetPosition(Vec2(-1, 0));
        BodyOf(lBall)->SetVelocity({4, 0});
        RunSeconds(0.5F);
        return lBall->GetPosition().x > 0;
    };
    EXPECT_TRUE(lPassesThrough());
    Physics::SetLayersCollide(lBall->GetLayer(), lPerson->GetLayer(), true);
    EXPECT_FALSE(lPassesThrough());
    // The ignored pair wins over the layers, which have just been set to collide.
    Physics::IgnorePair(*lBall->GetComponent<Collider>(), *lPerson->GetComponent<Collider>());
    EXPECT_TRUE(lPassesThrough());
    // Switching a collider off and on forgets its ignored pairs, so the ball is stopped again.
    for (const bool lActive : {false, true}) {
        lBall->SetActive(lActive);
        RunFrames(3);
    }
    EXPECT_FALSE(lPassesThrough());
}

TEST_F(PhysicsTest, RaysMeetTheNearestSolidColliderOfTheirLayers)
{
    Make("{layer: Tile, position: [1, 0], BoxCollider: {trigger: true}}");
    Make("{layer: Floor, position: [2, 0], BoxCollider: {}}");
    // A notch, so that the ray meets the polygon's inner corner's side and not its hull.
    const Ref<Entity> lNotched = Make("{layer: Tile, position: [4, 0], PolygonCollider: {points: [[-1, 2], [2, 2], [2, "
                                      "-2], [-1, -2], [1, -1], [1, 1]]}}");
    // The trigger at 1 is passed over for not being solid, the floor at 2 for its layer. The
    // notch's inner side is at 4 + 1 = 5. The direction's length of 3 must not scale the distance.
    const std::optional<RayHit> lHit = Physics::CastRay({0, 0}, {3, 0}, 10, Physics::MaskOf("Tile"));
    ASSERT_TRUE(lHit);
    EXPECT_EQ(lHit->collider, lNotched->GetComponent<Collider>());
    EXPECT_NEAR(lHit->distance, 5, 0.001F);
    EXPECT_EQ(lHit->normal, Vec2(-1, 0));
    // A reach of 4.9 ends just short of the side at 5, and a direction without length hits
    // nothing.
    EXPECT_FALSE(Physics::CastRay({0, 0}, {1, 0}, 4.9F, Physics::MaskOf("Tile")));
    EXPECT_FALSE(Physics::CastRay({0, 0}, {0, 0}, 10, Physics::MaskOf("Tile")));
}

TEST_F(PhysicsTest, AForceWaitsForTheNextStepAndSlowMotionStaysSmooth)
{
    const Ref<Entity> lBall = Make("Body: {gravityScale: 0, mass: 2}");
    // A frame now advances the game by 0.05 / 60 second, so a physics step of 0.02 second comes
    // only once in 24 frames.
    Time::SetScale(0.05F);
    RunFrames();
    BodyOf(lBall)->AddForce({500, 0});
    RunFrames(10);
    // After 11 slow frames no step has been taken yet, so the force is still waiting.
    EXPECT_EQ(BodyOf(lBall)->GetVelocity().x, 0);
    RunFrames(20);
    // The force acts for one step only: 500 / 2 * 0.02 = 5.
    EXPECT_FLOAT_EQ(BodyOf(lBall)->GetVelocity().x, 5);
    // Forty frames span at least one step, yet the position must advance by the same 0.004 in each
    // of them, between steps as well as across one.
    for (int i = 0; i < 40; ++i) {
        const float lBefore = lBall->GetPosition().x;
        // Setting one coordinate leaves the other's flight alone.
        lBall->SetPosition(Vec2(lBefore, float(i)));
        RunFrames();
        EXPECT_NEAR(lBall->GetPosition().x - lBefore, 5 * 0.05F / 60, 0.0001F);
    }
    EXPECT_EQ(lBall->GetPosition().y, 39);
}

TEST_F(PhysicsTest, SurvivesShapesWithoutSizeAndValuesThatAreNoNumbers)
{
    constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
    MakeGround();
    // None of these shapes has an area or a length: the polygon's points lie on one line and the
    // edge's two points coincide. The object must neither crash the step nor find anything to
    // stand on, so it falls past the ground.
    const Ref<Entity> lOdd = Make(R"(
position: [0, 1]
Body: {mass: 0}
BoxCollider: {size: [0, 1]}
CircleCollider: {radius: 0}
CapsuleCollider: {size: [0, 0]}
PolygonCollider: {points: [[0, 0], [1, 1], [2, 2]]}
EdgeCollider: {points: [[1, 1], [1, 1]]}
TileMapCollider: {}
)");
    const Ref<Entity> lWalker = MakeWalker({0, 0.3F});
    // Force, torque and speed that are not numbers must leave no trace, or the walker's position
    // would turn into one as well and fail the height check below.
    BodyOf(lWalker)->AddForce({kNoNumber, 0});
    BodyOf(lWalker)->AddTorque(kNoNumber);
    BodyOf(lWalker)->SetVelocity({0, kNoNumber});
    // A scale of 0 collapses the walker's shapes while it lives; back at 1 they have to carry it
    // again.
    for (const float lScale : {0.0F, 1.0F}) {
        lWalker->SetLocalScale(Vec2(lScale));
        RunFrames(2);
    }
    RunSeconds(1);
    EXPECT_NEAR(lWalker->GetPosition().y, 0.28F, 0.02F);
    EXPECT_LT(lOdd->GetPosition().y, -1);
}

} // namespace
} // namespace tumble
