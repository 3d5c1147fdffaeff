#pragma once

// The player's gold, or the slot's where there is no player, as at the title.
namespace tumble {

int GetPurse();
// Adds the amount, which may be negative, and saves.
void PayPlayer(int aGold);

} // namespace tumble
