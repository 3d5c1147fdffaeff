/*
 * Turns script words into finger and key events, and runs frames after most of them so that the
 * game sees each event before the next. Controls are looked up among those reachable at that
 * moment, and a failed lookup ends the command through Fail. Taps, holds and slides take a fresh
 * finger number from m_nLastFinger, so they do not reuse each other's fingers.
 */
#include "playtest/Driver.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/objects/World.h"
#include "platform/ui/UiInspection.h"
#include "platform/ui/controls/UiSlider.h"

// The commands that do only what a finger or a key can do.
namespace tumble::playtest {
namespace {

std::optional<ReachableControl> Reach(const std::string& aControl)
{
    const std::size_t lMark = aControl.rfind('#');
    const std::string lName = aControl.substr(0, lMark);
    // "Buy#2" skips two matches and gives the third, while plain "Buy" gives the first. A suffix
    // that does not parse becomes -1, which only counts further down and so matches nothing.
    int lToSkip = lMark == std::string::npos ? 0 : ParseInt(aControl.substr(lMark + 1)).value_or(-1);
    for (const ReachableControl& lControl : ListReachableControls()) {
        if ((lControl.name == lName || lControl.handler == lName) && lToSkip-- == 0) {
            return lControl;
        }
    }
    return std::nullopt;
}

} // namespace

// Relies on Fail not returning, because the optional is dereferenced right after it.
ReachableControl Driver::FindControl(const std::string& aControl)
{
    const std::optional<ReachableControl> lControl = Reach(aControl);
    if (!lControl) {
        Fail("no finger can reach '" + aControl + "'");
    }
    return *lControl;
}

// A tap takes two frames and a drag three, one after each event.
void Driver::Press(int aFinger, Vec2 aFrom, Vec2 aTo)
{
    Input::FingerDown(aFinger, aFrom);
    RunFrames(1);
    if (aTo != aFrom) {
        Input::FingerMove(aFinger, aTo);
        RunFrames(1);
    }
    Input::FingerUp(aFinger, aTo);
    RunFrames(1);
}

Node Driver::Frames(const Words& aWords)
{
    RunFrames(ToInt(aWords[0]));
    return {};
}

Node Driver::Key(const Words& aWords)
{
    if (aWords.size() == 1) {
        Input::KeyDown(aWords[0]);
        RunFrames(1);
        Input::KeyUp(aWords[0]);
        RunFrames(1);
    } else if (aWords[1] == "down") {
        // No frame runs here, so several keys can change before the next frame, and the key stays
        // down until a later "up".
        Input::KeyDown(aWords[0]);
    } else if (aWords[1] == "up") {
        Input::KeyUp(aWords[0]);
    } else {
        Fail("a key goes down or up");
    }
    return {};
}

Node Driver::Type(const Words& aWords)
{
    Input::TypeText(Join(aWords, " "));
    RunFrames(1);
    return {};
}

Node Driver::Tap(const Words& aWords)
{
    const Vec2 lCenter = FindControl(aWords[0]).rect.Center();
    Press(++m_nLastFinger, lCenter, lCenter);
    return {};
}

Node Driver::Hold(const Words& aWords)
{
    if (m_HeldControls.contains(aWords[0])) {
        Fail("'" + aWords[0] + "' is held already");
    }
    const Vec2 lCenter = FindControl(aWords[0]).rect.Center();
    // Keyed by the word as written: a hold on "Buy" is not released by "Buy#0".
    m_HeldControls[aWords[0]] = {++m_nLastFinger, lCenter};
    Input::FingerDown(m_nLastFinger, lCenter);
    RunFrames(1);
    return {};
}

Node Driver::Release(const Words& aWords)
{
    const auto lHeld = m_HeldControls.extract(aWords[0]);
    if (!lHeld) {
        Fail("'" + aWords[0] + "' is not held");
    }
    // Lifts at the stored point, so the control may have moved or vanished since.
    Input::FingerUp(lHeld.mapped().first, lHeld.mapped().second);
    RunFrames(1);
    return {};
}

Node Driver::Slide(const Words& aWords)
{
    const ReachableControl lControl = FindControl(aWords[0]);
    const Ref<UiSlider> lSlider = lControl.control.As<UiSlider>();
    if (!lSlider) {
        Fail("'" + aWords[0] + "' is no slider");
    }
    Press(++m_nLastFinger, lControl.rect.Center(), GetSliderTouchPoint(*lSlider, ToFloat(aWords[1])));
    return {};
}

Node Driver::Touch(const Words& aWords)
{
    const std::map<std::string, void (*)(int, Vec2)> kPhases{
        {"down", Input::FingerDown}, {"move", Input::FingerMove}, {"up", Input::FingerUp}};
    if (!kPhases.contains(aWords[1])) {
        Fail("a finger goes down, moves or goes up");
    }
    // The script picks the finger number and runs the frames itself, which allows gestures with
    // several fingers.
    kPhases.at(aWords[1])(ToInt(aWords[0]), ToPoint(aWords[2], aWords[3]));
    return {};
}

Node Driver::Await(const Words& aWords)
{
    // Looks before each frame, so a control already there costs none; a patience of 3 runs at most
    // three frames before FindControl fails.
    for (int lLeft = aWords.size() > 1 ? ToInt(aWords[1]) : kDefaultPatience; lLeft > 0 && !Reach(aWords[0]); --lLeft) {
        RunFrames(1);
    }
    FindControl(aWords[0]);
    return {};
}

Node Driver::Dismiss(const Words& aWords)
{
    Await(aWords);
    // The control must appear first, then is tapped until it is out of reach. The limit on taps is
    // kDefaultPatience, even when the words give another patience for the wait.
    for (int lTaps = 0; Reach(aWords[0]); ++lTaps) {
        if (lTaps == kDefaultPatience) {
            Fail("'" + aWords[0] + "' does not go away");
        }
        Tap(aWords);
    }
    return {};
}

Node Driver::Close(const Words& /*aWords*/)
{
    World::RequestClose();
    RunFrames(1);
    return {};
}

Node Driver::RestartCommand(const Words& /*aWords*/)
{
    RequireClean();
    Restart();
    return {};
}

} // namespace tumble::playtest
