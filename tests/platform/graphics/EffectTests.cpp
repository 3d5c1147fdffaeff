/*
 * Runs particle emitters and trails for a known number of frames, 60 to the second, and checks how
 * many particles live and how far they reach. Emitters are made from a line of YAML, and some
 * fields are then changed before the first frame runs.
 */
#include "platform/base/Random.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/graphics/TrailView.h"
#include "support/WorldTest.h"

namespace tumble {
namespace {

class EffectTest : public WorldTest {
protected:
    static Ref<ParticleEmitter> Emitter(const std::string& aFields, Ref<Entity> aParent = {})
    {
        return Make("ParticleEmitter: {sprites: [Game/Effects/Spark], " + aFields + "}", aParent)
            ->GetComponent<ParticleEmitter>();
    }
};

TEST_F(EffectTest, BurstsSetInTheFrameOfPlayingComeOnceEachAndTheEffectEndsByItself)
{
    const auto lEmitter = Emitter("duration: 0.5, lifetime: 1, bursts: [{count: 50}]");
    // Replaces the burst of 50 before any frame has run, so none of the 50 may appear. The last
    // particles are born at 0.2 s and live 1 s, so the effect ends by itself soon after 1.2 s,
    // though its duration is 0.5.
    lEmitter->bursts = {{0, {3, 3}}, {0.2F, {4, 4}}};
    RunFrames(2);
    EXPECT_EQ(lEmitter->GetParticleCount(), 3);
    RunSeconds(0.7F);
    EXPECT_EQ(lEmitter->GetParticleCount(), 7);
    EXPECT_TRUE(lEmitter->IsPlaying());
    RunSeconds(0.6F);
    EXPECT_TRUE(lEmitter->IsStopped());

    lEmitter->Play();
    RunFrames();
    EXPECT_EQ(lEmitter->GetParticleCount(), 3);
}

TEST_F(EffectTest, StoppingReachesTheEmittersBelowAndLetsTheLivingGoOn)
{
    const auto lEmitter = Emitter("loop: true, duration: 0.1, rate: 30, lifetime: 0.5");
    const auto lBelow = Emitter("loop: true, rate: 30, lifetime: 0.5", lEmitter->GetEntity());
    RunSeconds(1);
    // At 30 a second and 0.5 s of life, 15 are alive at once, however often the 0.1 s loop starts
    // over.
    EXPECT_NEAR(lEmitter->GetParticleCount(), 15, 1);

    lEmitter->Stop();
    RunFrames();
    EXPECT_FALSE(lBelow->IsPlaying());
    EXPECT_FALSE(lBelow->IsStopped());
    RunSeconds(0.6F);
    EXPECT_TRUE(lBelow->IsStopped());
}

TEST_F(EffectTest, ParticlesFollowTheMirroredEmitterAndItsDriftOnGameTimeAlone)
{
    const auto lEmitter = Emitter("bursts: [{count: 1}], lifetime: 9, speed: 2, direction: 0, spread: 0, driftY: 1");
    lEmitter->GetEntity().SetLocalScale(Vec2(-1, 1));
    lEmitter->driftScale.y = 3;
    Random::Seed(5);
    const float lDraw = Random::Value();
    Random::Seed(5);

    // The first frame gives birth and 60 more move the particle for one second: 2 units, mirrored
    // to -2, and a drift of 1 * 3 upwards.
    RunFrames(61);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(lEmitter->GetBounds().Center().x, -2, 0.01F);
    EXPECT_NEAR(lEmitter->GetBounds().Center().y, 3, 0.01F);
    // The seeded sequence is still at its first value, so the emitter drew nothing from the shared
    // Random.
    EXPECT_EQ(Random::Value(), lDraw);
}

TEST_F(EffectTest, ATrailReachesBackItsTimeAndShrinksAwayAtRest)
{
    const Ref<Entity> lMover = Make("TrailView: {time: 0.25, startWidth: 0.1, endWidth: 0}");
    const auto lTrail = lMover->GetComponent<TrailView>();
    for (int i = 0; i <= 60; ++i) {
        lMover->SetPosition(Vec2(float(i) / 15, 0));
        RunFrames();
    }
    // Moving 4 units a second for 0.25 s leaves 1 unit of trail, and the start width adds 0.1.
    EXPECT_NEAR(lTrail->GetBounds().w, 1.1F, 0.01F);
    RunSeconds(0.3F);
    EXPECT_EQ(lTrail->GetBounds().w, 0);
}

} // namespace
} // namespace tumble
