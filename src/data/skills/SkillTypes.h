#pragma once

namespace tumble {

// The schools. ETC is the weapon arts.
enum class eSKILL_TYPE { SPELLS, MIRACLE, CURSE, ETC };

enum class eHITING_TYPE { NORMAL, FIRE, DARK_FIRE, ELECT, ICE, HEAL, LASER, DRAIN };

} // namespace tumble
