/*
 * Drives the input actions by pressing and releasing keys by name and running frames. A small
 * action document binds Fire to one key and Steer to an axis of two keys. The fixture writes down
 * each start and cancel of Fire in m_strHeard, so a test can check both which changes were heard
 * and in what order.
 */
#include "platform/input/Input.h"

#include "platform/content/Node.h"
#include "platform/input/InputActions.h"
#include "support/WorldTest.h"

namespace tumble {
namespace {

// The composite entry of Steer comes first and its two parts follow it. The parts are named
// "negative" and "Positive" in different case, and both must be recognised.
constexpr std::string_view kActions = R"({"name": "Test", "maps": [{"name": "Play",
  "actions": [{"name": "Fire"}, {"name": "Steer"}],
  "bindings": [
    {"name": "", "path": "<Keyboard>/f", "groups": "K", "action": "Fire",
     "isComposite": false, "isPartOfComposite": false},
    {"name": "Axis", "path": "1DAxis", "groups": "", "action": "Steer",
     "isComposite": true, "isPartOfComposite": false},
    {"name": "negative", "path": "<Keyboard>/a", "groups": "K", "action": "Steer",
     "isComposite": false, "isPartOfComposite": true},
    {"name": "Positive", "path": "<Keyboard>/d", "groups": "K", "action": "Steer",
     "isComposite": false, "isPartOfComposite": true}]}]})";

class InputTest : public WorldTest {
protected:
    InputTest()
    {
        m_Actions.SetEnabled(true);
        Action("Fire").Subscribe(ActionPhase::Started, [this](const ActionEvent&) { m_strHeard += "down "; });
        Action("Fire").Subscribe(ActionPhase::Cancelled, [this](const ActionEvent&) { m_strHeard += "up "; });
    }

    InputAction& Action(std::string_view aName) { return m_Actions.GetMap("Play").GetAction(aName); }

    InputActionSet m_Actions{kActions};
    std::string m_strHeard;
};

TEST_F(InputTest, AKeyIsHeardOnceEvenWithinOneFrameOrWhenFocusIsLost)
{
    // The second press is a repeat of a held key and is dropped. ReleaseAll gives the second "up",
    // so the KeyUp after it finds nothing held and is silent too.
    Input::KeyDown("f");
    Input::KeyDown("f");
    Input::KeyUp("f");
    Input::KeyDown("f");
    Input::ReleaseAll();
    Input::KeyUp("f");
    RunFrames();
    EXPECT_EQ(m_strHeard, "down up down up ");
    EXPECT_FALSE(Input::IsAnyKeyHeld());
}

// Switched off for a moment, as under a flash: a key let go meanwhile is not heard, and one still down acts at once.
TEST_F(InputTest, AKeyStillDownWhenActionsAreSwitchedOnActsThen)
{
    Input::KeyDown("f");
    RunFrames();
    // Switching off while the key is held does not report a cancel, so the text stays at "down "
    // throughout.
    m_Actions.SetEnabled(false);
    Input::KeyUp("f");
    RunFrames();
    m_Actions.SetEnabled(true);
    EXPECT_EQ(m_strHeard, "down ");

    m_Actions.SetEnabled(false);
    Input::KeyDown("f");
    Input::KeyDown("d");
    RunFrames();
    EXPECT_EQ(m_strHeard, "down ");
    m_Actions.SetEnabled(true);
    // Switching on what is already on must not start Fire a second time.
    m_Actions.SetEnabled(true);
    EXPECT_EQ(m_strHeard, "down down ");
    // The axis also takes up its held key at once, with no frame run in between.
    EXPECT_EQ(Action("Steer").GetValue(), 1);
    Input::KeyUp("f");
    RunFrames();
    EXPECT_EQ(m_strHeard, "down down up ");
}

TEST_F(InputTest, TwoKeysPullAnAxis)
{
    // Takes Input::KeyDown or Input::KeyUp as a plain function pointer, so that each step is one
    // change, one frame and the value after it. Opposite keys cancel out to 0, and the one still
    // held takes over when the other is let go.
    const auto lAfter = [this](void (*aChange)(std::string_view), std::string_view aKey) {
        aChange(aKey);
        RunFrames();
        return Action("Steer").GetValue();
    };
    EXPECT_EQ(lAfter(Input::KeyDown, "a"), -1);
    EXPECT_EQ(lAfter(Input::KeyDown, "d"), 0);
    EXPECT_EQ(lAfter(Input::KeyUp, "a"), 1);
}

TEST_F(InputTest, WhatIsMissingOrMalformedIsAnError)
{
    // Asking for an unknown action is an error of the caller, whereas a broken document fails
    // while the set is being built.
    EXPECT_THROW(Action("Fly"), std::runtime_error);
    EXPECT_THROW(InputActionSet("{\"name\": "), ContentError);
    // A binding of an action that its map lacks is a fault of the document.
    EXPECT_THROW(InputActionSet(R"({"name": "Test", "maps": [{"name": "Play", "actions": [{"name": "Fire"}],
        "bindings": [{"name": "", "path": "<Keyboard>/f", "groups": "K", "action": "Fly",
        "isComposite": false, "isPartOfComposite": false}]}]})"),
                 ContentError);
}

} // namespace
} // namespace tumble
