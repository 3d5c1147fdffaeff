/*
 * Checks where a repeating scenery layer stands for a given camera, by plain calls without a
 * running game.
 */
#include "world/scenery/ParallaxLayer.h"

#include <gtest/gtest.h>

namespace tumble {
namespace {

TEST(ParallaxLayer, ComesRoundAgainSidewaysAndUpwardButNeverBelowItsHome)
{
    struct Case {
        Vec2 camera;
        Vec2 place;
    };
    ParallaxLayer lCloud;
    lCloud.m_vFollow = {0.5F, 0.5F};
    lCloud.m_vPeriod = {10, 8};
    lCloud.m_fEyeLevel = 0;
    const Vec2 lHome{20, 7};
    // Camera x = 40 moves the layer half of 20, to 30, and one period of 10 brings it to 40.
    // Camera y = 30 gives 7 + 15 = 22, and one period of 8 makes 30. At camera y = 0 a copy at -1
    // would be nearer, but the layer keeps its home of 7.
    for (const Case& lCase : {Case{{20, 0}, {20, 7}}, Case{{24, 4}, {22, 9}}, Case{{40, 0}, {40, 7}},
                              Case{{-2, 0}, {-1, 7}}, Case{{20, 30}, {20, 30}}}) {
        EXPECT_EQ(lCloud.GetPlace(lHome, lCase.camera), lCase.place) << lCase.camera.x << ", " << lCase.camera.y;
    }
}

} // namespace
} // namespace tumble
