#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tumble {

// The game as a fuzzer finds it: its tables loaded, the default settings and a data folder of its own, with a world
// but no scene. Made at the first call and kept for the whole run.
void PrepareGame();

// Runs one frame of that world, where the answers of the services and the keys pressed arrive.
void RunFrame();

// Ends the run as a finding when what must hold does not.
void Expect(bool aHolds, std::string_view aWhat);

// What the game makes of the current slot once it is loaded, short of a scene: the inventory rows and the worn ones,
// the camps and places, the journal and the rebirth of every past life. The slot must also come back whole from its
// own JSON.
void UseCurrentSlot();

// Removes the file of slot 0 and every copy of it set aside. Answers whether one of them held aBytes.
bool ClearSlotFiles(std::string_view aBytes = {});

inline std::string_view AsText(const std::uint8_t* aData, std::size_t aSize)
{
    return {reinterpret_cast<const char*>(aData), aSize};
}

} // namespace tumble
