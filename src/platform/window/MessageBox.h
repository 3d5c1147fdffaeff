#pragma once

#include <string>

namespace tumble {

// Shows the text in a box and waits until the player closes it, or until a signal such as Ctrl-C ends the program.
// The box is drawn with the game's own typeface; where that cannot be, the desktop's own box says aDesktopText, or
// aText when that is empty. Where no window could be seen, it shows nothing and answers false at once, so that a run
// without a display never waits on it.
bool ShowMessageBox(const std::string& aTitle, const std::string& aText, const std::string& aButton = "OK",
                    const std::string& aDesktopText = {});

} // namespace tumble
