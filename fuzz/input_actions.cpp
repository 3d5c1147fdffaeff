// An input-actions document: its maps, actions, bindings and schemes, then the game's keys pressed and released
// while it is switched on, and the look-ups that the game's wrapper makes in it.
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "support/FuzzGame.h"

#include <array>
#include <cmath>

using namespace tumble;

namespace {

constexpr std::array kKeys{"s", "w", "leftArrow", "rightArrow", "upArrow", "downArrow", "q", "a", "e",   "d",
                           "z", "c", "enter",     "escape",     "r",       "p",         "k", "u", "f12", "backquote"};

void Press(InputActionSet& aSet)
{
    for (InputAction* lAction : aSet.GetActions()) {
        lAction->Subscribe(ActionPhase::Performed, [](const ActionEvent& aEvent) {
            Expect(std::isfinite(aEvent.value), "an action reads a value that is no number");
        });
    }
    aSet.SetEnabled(true);
    for (const char* lKey : kKeys) {
        Input::KeyDown(lKey);
    }
    RunFrame();
    for (const char* lKey : kKeys) {
        Input::KeyUp(lKey);
    }
    RunFrame();
    aSet.SetEnabled(false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    try {
        InputActionSet lSet(AsText(aData, aSize));
        Press(lSet);
        for (const char* lScheme : {"Keyboard", "GamePad", "TouchScreen"}) {
            const int lIndex = lSet.FindScheme(lScheme);
            Expect(lIndex >= -1 && lIndex < std::ssize(lSet.GetSchemes()), "a scheme is found outside the list");
        }
        lSet.GetMap("Player").GetAction("Jump");
        lSet.GetMap("System").GetAction("ScreenShot");
    } catch (const std::runtime_error&) {
        // A malformed document, or one without what the game looks for, is refused.
    }
    return 0;
}
