/*
 * Feeds key events to the controls through Input and reads back what they report, once through a
 * callback listener and once by polling values. Key changes are looked at after the RunFrames that
 * follows them.
 */
#include "ui/input/GlobalControls.h"

#include "platform/input/Input.h"
#include "support/WorldTest.h"

namespace tumble {
namespace {

using GlobalControlsTest = WorldTest;

struct PhaseRecorder : GlobalControls::ISystemActions {
    void OnScreenShot(const ActionEvent& aContext) override { phases.push_back(aContext.phase); }

    std::vector<ActionPhase> phases;
};

TEST_F(GlobalControlsTest, AListenerHearsEveryPhaseUntilItIsReplaced)
{
    GlobalControls lControls;
    PhaseRecorder lFirst;
    PhaseRecorder lSecond;
    lControls.Enable();
    lControls.System().SetCallbacks(&lFirst);
    Input::KeyDown("f12");
    RunFrames();
    // The key is still down when the listener is swapped, so the first has heard Started and
    // Performed, and only the cancel is left for the second.
    lControls.System().SetCallbacks(&lSecond);
    Input::KeyUp("f12");
    RunFrames();
    EXPECT_EQ(lFirst.phases, (std::vector{ActionPhase::Started, ActionPhase::Performed}));
    EXPECT_EQ(lSecond.phases, std::vector{ActionPhase::Cancelled});
}

TEST_F(GlobalControlsTest, OneKeyDrivesEveryActionItIsBoundTo)
{
    GlobalControls lControls;
    lControls.Enable();
    Input::KeyDown("leftArrow");
    Input::KeyDown("s");
    RunFrames();
    // The one arrow key gives 1 on LeftDir and -1 on Horizontal.
    EXPECT_EQ(lControls.Player().LeftDir().GetValue(), 1);
    EXPECT_EQ(lControls.Player().Horizontal().GetValue(), -1);
    EXPECT_EQ(lControls.Player().Jump().GetValue(), 1);
    EXPECT_EQ(lControls.TouchScreenScheme().devices.at(0), "<Touchscreen>");
}

} // namespace
} // namespace tumble
