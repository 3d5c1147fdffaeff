#pragma once

#include "core/SingleTon.h"

namespace tumble {

// The player's own ways out, the window's close and the title's Exit. The game is saved first, as at every quit; when
// that fails, the player is told why and asked whether to quit all the same or go back to the game.
class Leaving : public SingleTon<Leaving> {
public:
    static void LeaveGame();

private:
    bool m_bAsking = false;
};

} // namespace tumble
