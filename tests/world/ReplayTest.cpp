#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace tumble {
namespace {

// Starts a new game with the seed, throws with the sliders as they are, and answers the picture in mid-flight: people
// of random looks, lit by the day, the ball's trail and lamp, and the HUD.
std::string LookInFlight(std::uint64_t aSeed, const TemporaryFolder& aFolder)
{
    const std::string lPicture = Format("{0}/seed{1}.png", aFolder.GetPath(), aSeed);
    {
        playtest::Driver lGame({.seed = aSeed});
        lGame.RunScript(TUMBLEBORN_TESTS_DIR "/playthroughs/steps/new-game.play");
        for (const char* lLine : {"await ShotControlUI.Shot", "tap ShotControlUI.Shot", "frames 10",
                                  "tap ShotControlUI.Shot", "frames 90"}) {
            lGame.Run(lLine);
        }
        lGame.Run("screenshot " + lPicture);
        playtest::Driver::RequireClean();
    }
    return Files::Read(lPicture).value();
}

TEST(Replay, TheSameSeedGivesTheSamePicture)
{
    const TemporaryFolder lFolder;
    const std::string lFirst = LookInFlight(3, lFolder);
    EXPECT_EQ(LookInFlight(3, lFolder), lFirst);
    EXPECT_NE(LookInFlight(4, lFolder), lFirst) << "the picture shows nothing that the seed decides";
}

} // namespace
} // namespace tumble
