#pragma once

#include <string>

// The player's gold, or the slot's where there is no player, as at the title.
namespace tumble {

int GetPurse();
// Adds the amount, which may be negative, and saves.
void PayPlayer(int aGold);

// An amount of coins as every screen writes it, in the language of the moment: its digits grouped by threes and its
// unit, "1 coin", "1,988,000 coins", "1,988,000냥".
std::string CoinsText(long long aCoins);

} // namespace tumble
