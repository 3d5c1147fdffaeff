#pragma once

#include <string>

namespace tumble {

// A box drawn with the game's own typeface, which has Hangul whatever the fonts of the display, in a window of its
// own. It waits until the player presses its button, Enter or Escape, or closes it. Answers false, having shown
// nothing, when it cannot be drawn; the video subsystem is the caller's to start.
bool ShowDrawnBox(const std::string& aTitle, const std::string& aText, const std::string& aButton);

} // namespace tumble
