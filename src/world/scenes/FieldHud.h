#pragma once

namespace tumble {

// Which pieces of the HUD a field has, and where they go.
class FieldHud {
public:
    static void PlaceMainControl();
    // All but the main control and the help button.
    static void PlaceAll();
    static void PlaceHelpButton();
    // Shows the two buttons that use an item for as long as it is carried and the shot has not begun.
    static void SwitchItemButtons();
};

} // namespace tumble
