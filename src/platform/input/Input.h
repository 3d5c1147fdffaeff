#pragma once

#include "platform/objects/World.h"

#include <map>
#include <set>

namespace tumble {

class InputActionSet;

struct InputEvent {
    enum class Kind { KeyDown, KeyRepeat, KeyUp, FingerDown, FingerMove, FingerUp, FingerLost, Text, Composition };

    Kind kind = Kind::KeyDown;
    // The key's name, or the text.
    std::string text{};
    int finger = 0;
    Vec2 position{};
};

// The keyboard, the fingers and typed text. The window, or a test, reports what happens at any time; the game
// hears of it in the next frame's input phase. Keys go by their binding names ("enter", "leftArrow", "p", "f12",
// "backspace"), and places are reference units from the top left of the picture.
class Input : public System {
public:
    // For a key that is down already, this is its repeat.
    static void KeyDown(std::string_view aKey);
    static void KeyUp(std::string_view aKey);
    static void FingerDown(int aFinger, Vec2 aPosition);
    static void FingerMove(int aFinger, Vec2 aPosition);
    static void FingerUp(int aFinger, Vec2 aPosition);
    static void TypeText(std::string_view aText);
    // The syllable that an input method is still putting together. It replaces the one reported before.
    static void ComposeText(std::string_view aText);
    // Lets go of every key and finger. The fingers click nothing.
    static void ReleaseAll();

    // Whether a field is being typed into, so that the window should offer its input method.
    static bool WantsText();
    static void SetWantsText(bool aWanted);

    // While held back, a key that goes down starts no action: something in front of the game has the keyboard.
    static void HoldBackActions(bool aHoldBack);

    // What came in for this frame, in order.
    static const std::vector<InputEvent>& GetEvents();
    static bool IsKeyHeld(std::string_view aKey);
    static bool IsAnyKeyHeld();
    static bool HasFingerJustLanded();

    // Values that on-screen controls hand to the game. An axis that was never set reads 0.
    static void SetAxis(std::string_view aName, float aValue);
    static float GetAxis(std::string_view aName);

    void RunPhase(Phase aPhase) override;

private:
    friend class InputActionSet;

    static void Report(InputEvent aEvent);
    void Apply(const InputEvent& aEvent);

    std::vector<InputEvent> m_listPending;
    std::vector<InputEvent> m_listCurrent;
    // What is down as last reported, and as far as the game has heard.
    std::set<std::string, std::less<>> m_ReportedKeys;
    std::set<std::string, std::less<>> m_HeldKeys;
    std::set<int> m_ReportedFingers;
    std::map<std::string, float, std::less<>> m_Axes;
    std::vector<InputActionSet*> m_listActionSets;
    bool m_bWantsText = false;
    bool m_bActionsHeldBack = false;
};

} // namespace tumble
