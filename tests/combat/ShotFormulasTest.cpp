/*
 * Holds the shot formulas to worked values by plain calls, with no game world set up.
 */
#include "combat/ball/ShotFormulas.h"

#include "combat/ball/EtcUI.h"

#include <gtest/gtest.h>

namespace tumble {
namespace {

TEST(ShotFormulas, TheMeterSnapsAtItsCentreAndStopsAtItsEnds)
{
    // The marker's sign is dropped and 0.7 is held at 0.5. The centre snap takes in 0.004 but not
    // 0.006.
    const std::vector<std::pair<float, MeterReading>> lCases = {
        {0.3F, {0.3F, 0.7F}}, {-0.3F, {0.3F, 0.7F}},      {0.7F, {0.5F, 0.5F}},
        {-0.004F, {0, 1}},    {0.006F, {0.006F, 0.994F}},
    };
    for (const auto& [lMarker, lReading] : lCases) {
        EXPECT_FLOAT_EQ(ReadMeter(lMarker).spin, lReading.spin) << lMarker;
        EXPECT_FLOAT_EQ(ReadMeter(lMarker).impact, lReading.impact) << lMarker;
    }
}

TEST(ShotFormulas, LittleSpinLeavesOnlyTheEquipmentsTorque)
{
    EXPECT_FLOAT_EQ(LaunchTorque({600, 400}, 0.05F, 8), 8);
    EXPECT_FLOAT_EQ(LaunchTorque({600, 400}, 0.5F, 8), 16);
}

TEST(ShotFormulas, AStrikeThrowsOnAndUpAndAKillDoublesTheLift)
{
    EXPECT_EQ(StrikeForce(10, 20, 3, false), Vec2(361, 482));
    EXPECT_EQ(StrikeForce(10, 20, 3, true), Vec2(361, 583));
}

TEST(ShotFormulas, TheClockDropsWholeDays)
{
    // 90061.9 seconds are a day, an hour, a minute and 1.9 seconds; the day and the fraction are
    // dropped.
    EXPECT_EQ(ClockText(90061.9), "01:01:01");
}

} // namespace
} // namespace tumble
