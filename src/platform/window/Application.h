#pragma once

#include <string>

namespace tumble {

class World;

// Opens the window and the speakers and runs the world, at its target frame rate, until the window is closed or the
// world asks to quit; then runs the quit hooks. Fails when there is no display.
void RunApplication(World& aWorld, const std::string& aTitle, std::string_view aIconPath);

} // namespace tumble
