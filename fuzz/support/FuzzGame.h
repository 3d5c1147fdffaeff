#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tumble {

// The game as a fuzzer finds it: its tables loaded, the default settings and a data folder of its own, with a world
// but no scene. Made at the first call and kept for the whole run.
void PrepareGame();

inline std::string_view AsText(const std::uint8_t* aData, std::size_t aSize)
{
    return {reinterpret_cast<const char*>(aData), aSize};
}

} // namespace tumble
