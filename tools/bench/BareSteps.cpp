/*
 * Times the steps of a Box2D world that holds only a ground and walkers, as a measure of what the
 * physics alone costs. The walkers are spread over a fixed stretch, so more of them stand closer
 * together and their sensors overlap more. Each step sets every walker's speed, advances the world
 * and, once the warm-up is over, records the time taken.
 */
#include "bench/Bench.h"

#include <box2d/box2d.h>

#include <chrono>
#include <memory>

namespace tumble::bench {
namespace {

// The categories of the fixtures, and which of them meet, as the field's layers have it.
enum Category : uint16 {
    // Box2D lets two fixtures meet only when each one's mask holds the other's category, so both
    // sides of a pair must be named.
    kGround = 1 << 0,
    kSolid = 1 << 1,
    kGroundProbe = 1 << 2,
    kBodyProbe = 1 << 3,
    kSight = 1 << 4,
};

constexpr float kStep = 0.02F;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kWalkingSpeed = 1.2F;
// A walker turns round after this many steps, as a patrolling person does after five seconds.
constexpr int kStepsEachWay = 250;

void AddBox(b2Body& aBody, float aWidth, float aHeight, b2Vec2 aCentre, uint16 aCategory, uint16 aMeets, bool aSensor)
{
    b2PolygonShape lShape;
    // SetAsBox takes half the width and half the height.
    lShape.SetAsBox(aWidth / 2, aHeight / 2, aCentre, 0);
    b2FixtureDef lFixture;
    lFixture.shape = &lShape;
    lFixture.density = 1;
    lFixture.friction = 0.3F;
    lFixture.isSensor = aSensor;
    lFixture.filter.categoryBits = aCategory;
    lFixture.filter.maskBits = aMeets;
    aBody.CreateFixture(&lFixture);
}

b2Body& AddWalker(b2World& aWorld, b2Vec2 aAt)
{
    b2BodyDef lDefinition;
    lDefinition.type = b2_dynamicBody;
    lDefinition.position = aAt;
    // Keeps the walker upright, so that its probes stay at its feet and head.
    lDefinition.fixedRotation = true;
    lDefinition.gravityScale = 2;
    b2Body& lBody = *aWorld.CreateBody(&lDefinition);
    // Meets only the ground, so walkers pass through one another. Its bottom lies 0.26 below the
    // centre; the ground probe spans 0.22 to 0.38 below and so reaches into the ground underfoot.
    AddBox(lBody, 0.2F, 0.52F, {0, 0}, kSolid, kGround, false);
    // Ground, air, top, body and sight, as a person has them.
    AddBox(lBody, 0.1F, 0.16F, {0, -0.3F}, kGroundProbe, kGround, true);
    AddBox(lBody, 0.1F, 0.12F, {0, 0.32F}, kGroundProbe, kGround, true);
    AddBox(lBody, 0.22F, 0.5F, {0, 0}, kBodyProbe, kBodyProbe | kSight, true);
    AddBox(lBody, 0.3F, 0.3F, {-0.27F, 0}, kSight, kBodyProbe, true);
    AddBox(lBody, 1, 0.6F, {-0.5F, 0.1F}, kSight, kBodyProbe, true);
    return lBody;
}

} // namespace

Lengths MeasureBareSteps(int aBodies, int aSteps)
{
    constexpr float kFrom = 0;
    const float lWidth = CrowdWidth(100, false);
    constexpr int kWarmUp = 50;
    auto lWorld = std::make_unique<b2World>(b2Vec2(0, -9.81F));
    b2BodyDef lGroundDefinition;
    b2Body& lGround = *lWorld->CreateBody(&lGroundDefinition);
    AddBox(lGround, 200, 1, {0, -0.5F}, kGround, kSolid | kGroundProbe, false);

    std::vector<b2Body*> lWalkers;
    lWalkers.reserve(std::size_t(aBodies));
    for (int i = 0; i < aBodies; ++i) {
        // The ground's top is at 0, so a walker starts 0.3 - 0.26 = 0.04 above it and lands during
        // the warm-up. With no bodies the loop does not run, and nothing is divided by 0.
        lWalkers.push_back(&AddWalker(*lWorld, {kFrom + lWidth * float(i) / float(aBodies), 0.3F}));
    }
    Lengths lLengths;
    for (int lStep = 0; lStep < kWarmUp + aSteps; ++lStep) {
        const auto lStart = std::chrono::steady_clock::now();
        // Steps 0 to 249 give 1 and steps 250 to 499 give -1. Walkers with an odd index go the
        // opposite way, so neighbours keep crossing.
        const float lWay = (lStep / kStepsEachWay) % 2 == 0 ? 1.0F : -1.0F;
        for (std::size_t i = 0; i < lWalkers.size(); ++i) {
            b2Body& lWalker = *lWalkers[i];
            const float lSpeed = (i % 2 == 0 ? lWay : -lWay) * kWalkingSpeed;
            // The vertical speed is kept, or gravity would start afresh at each step.
            lWalker.SetLinearVelocity({lSpeed, lWalker.GetLinearVelocity().y});
        }
        lWorld->Step(kStep, kVelocityIterations, kPositionIterations);
        if (lStep >= kWarmUp) {
            lLengths.list.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - lStart).count());
        }
    }
    return lLengths;
}

} // namespace tumble::bench
