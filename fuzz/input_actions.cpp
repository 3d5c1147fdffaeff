// An input-actions document: its maps, actions, bindings and schemes, then the game's keys pressed and released
// while it is switched on, and the look-ups that the game's wrapper makes in it.
#include "platform/content/Node.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "support/FuzzGame.h"

#include <array>
#include <cmath>
#include <optional>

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
    std::optional<InputActionSet> lSet;
    try {
        lSet.emplace(AsText(aData, aSize));
    } catch (const ContentError&) {
        // A malformed document is refused. Anything else that goes wrong, here or while the keys are pressed, is a
        // finding.
        return 0;
    }
    Press(*lSet);
    for (const char* lScheme : {"Keyboard", "GamePad", "TouchScreen"}) {
        const int lIndex = lSet->FindScheme(lScheme);
        Expect(lIndex >= -1 && lIndex < std::ssize(lSet->GetSchemes()), "a scheme is found outside the list");
    }
    // The game's wrapper finds its maps and actions strictly, and a document without them is refused there.
    InputMap* lPlayer = nullptr;
    try {
        lPlayer = &lSet->GetMap("Player");
        lPlayer->GetAction("Jump");
        lSet->GetMap("System").GetAction("ScreenShot");
    } catch (const std::runtime_error&) {
        return 0;
    }
    Expect(!lPlayer->IsEnabled(), "a map is on after the whole document was switched off");
    return 0;
}
