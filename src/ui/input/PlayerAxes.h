#pragma once

#include "actors/player/PlayerBase.h"

namespace tumble {

// Gives the player's axes the values of the directions that are held, on the pad or on the keyboard.
inline void RefreshAxes(PlayerBase& aPlayer)
{
    aPlayer.m_fHorizontal = float(int(aPlayer.m_bDoRight) - int(aPlayer.m_bDoLeft));
    aPlayer.m_fVertical = float(int(aPlayer.m_bDoUp) - int(aPlayer.m_bDoDown));
}

} // namespace tumble
