#pragma once

#include <string>

namespace tumble {

// Shows the text in a box of the desktop's own and waits until the player closes it, or until a signal such as
// Ctrl-C ends the program. Where no window could be seen,
// it shows nothing and answers false at once, so that a run without a display never waits on it.
bool ShowMessageBox(const std::string& aTitle, const std::string& aText);

} // namespace tumble
