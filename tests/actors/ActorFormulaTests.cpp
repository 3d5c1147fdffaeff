/*
 * Pins the numbers that the actor formulas and the two colour palettes give for chosen inputs. The
 * tests pass literal arguments and share no state, so they need neither a running field nor an
 * order. Many inputs sit at an edge: a zero divisor, the largest int, the highest level, the ends
 * of a palette.
 */
#include "actors/ActorFormulas.h"

#include <gtest/gtest.h>

namespace tumble {
namespace {

TEST(ActorFormulas, AGuardHoldsOffItsShareInSinglePrecision)
{
    // Exact arithmetic would leave 70; the 71 pins the rounding of the float sum.
    EXPECT_EQ(DamageThroughGuard(100, 30), 71);
    EXPECT_EQ(DamageThroughGuard(100, 25), 75);
    EXPECT_EQ(DamageThroughGuard(100, 0), 100);
    EXPECT_FLOAT_EQ(GuardStaminaCost(64), 8);
}

TEST(ActorFormulas, TheWeightRateFallsWithTheLoadAndIsAlwaysANumber)
{
    EXPECT_FLOAT_EQ(CarriedWeightRate(0, 8), 1);
    EXPECT_FLOAT_EQ(CarriedWeightRate(10, 8), 0);
    // With 8, the rate loses a tenth per unit of load: 1 - 15/10 = -0.5.
    EXPECT_FLOAT_EQ(CarriedWeightRate(15, 8), -0.5F);
    // A zero second argument must still give a finite rate, loaded or not.
    EXPECT_FLOAT_EQ(CarriedWeightRate(0, 0), 1);
    EXPECT_FLOAT_EQ(CarriedWeightRate(3, 0), 0);
    EXPECT_FLOAT_EQ(DashSpeedFactor(-0.5F), 0.15F);
    EXPECT_FLOAT_EQ(HandActionStaminaCost(0.4F, false), 6.25F);
    EXPECT_FLOAT_EQ(HandActionStaminaCost(0.4F, true), 10);
}

TEST(ActorFormulas, ExperienceRaisesAsManyLevelsAsItPaysFor)
{
    EXPECT_EQ(LevelAfterExp({1, 45}, 44), (LevelProgress{1, 45}));
    EXPECT_EQ(LevelAfterExp({1, 45}, 50), (LevelProgress{2, 90}));
    // 225 passes 45 and then 90 but not 270; here each threshold is the last one times the new
    // level.
    EXPECT_EQ(LevelAfterExp({1, 45}, 225), (LevelProgress{3, 270}));
    EXPECT_EQ(LevelAfterExp({0, 0}, 0), (LevelProgress{2, 45}));

    constexpr int kMost = std::numeric_limits<int>::max();
    // The threshold stops at the largest int instead of overflowing.
    EXPECT_EQ(LevelAfterExp({1, 45}, kMost).nextLevelExp, kMost);
    EXPECT_EQ(LevelAfterExp({kHighestLevelOrAttribute, 45}, 1000), (LevelProgress{kHighestLevelOrAttribute, 45}))
        << "no level above the highest";
}

// Saves and library records keep colours by their place in these.
TEST(ActorFormulas, ThePalettesKeepTheirOrder)
{
    const std::vector<Color> lHair = MakeHairPalette();
    const std::vector<Color> lSkin = MakeSkinPalette();
    ASSERT_EQ(lHair.size(), 20U);
    ASSERT_EQ(lSkin.size(), 40U);
    // Components above 1 or below 0 are kept, not clamped.
    const std::pair<Color, Color> lCases[] = {{lHair[0], {0, 0, 0}},           {lHair[10], {0.5F, 0.3F, 0.1F}},
                                              {lHair[19], {5, 3, 1}},          {lSkin[0], {1, 1, 1}},
                                              {lSkin[10], {1.2F, 1.2F, 0.4F}}, {lSkin[39], {-0.2F, 0.3F, 0.3F}}};
    for (const auto& [lFound, lWanted] : lCases) {
        EXPECT_NEAR(lFound.r, lWanted.r, 1e-5);
        EXPECT_NEAR(lFound.g, lWanted.g, 1e-5);
        EXPECT_NEAR(lFound.b, lWanted.b, 1e-5);
    }
}

} // namespace
} // namespace tumble
