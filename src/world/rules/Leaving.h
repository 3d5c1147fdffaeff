#pragma once

#include "core/SingleTon.h"

#include <string_view>

namespace tumble {

// The player's own ways out, the window's close and the title's Exit. The game is saved first, as at every quit; when
// that fails, the player is told why and asked whether to quit all the same or go back to the game.
class Leaving : public SingleTon<Leaving> {
public:
    static void LeaveGame();

private:
    void Ask(std::string_view aWhy);
    void OnFrame() override;

    bool m_bAsking = false;
    // The player asked to quit while a scene was changing, and the save failed.
    bool m_bWaiting = false;
};

} // namespace tumble
