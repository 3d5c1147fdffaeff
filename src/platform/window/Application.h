#pragma once

#include <string>

namespace tumble {

class World;

// Opens the window and the speakers and runs the world, at its target frame rate, until the world asks to quit or a
// signal ends it; then runs the quit hooks. Those run too when the display is lost, before the program ends. Fails when
// there is no display.
void RunApplication(World& aWorld, const std::string& aTitle, std::string_view aIconPath);

} // namespace tumble
