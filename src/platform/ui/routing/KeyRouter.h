#pragma once

#include <string_view>

namespace tumble {

// What a key does to the front-most screen's selection: the arrows move it or the slider it is on, backspace
// erases in a field, and enter clicks where the screen asks for that.
void RouteKeyToSelection(std::string_view aKey, bool aIsRepeat);

} // namespace tumble
