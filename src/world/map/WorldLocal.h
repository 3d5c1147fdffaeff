#pragma once

#include "platform/base/Enums.h"

namespace tumble {

// The places of the world map. A member's name is also that of the place's marker and of its scene.
enum class eWORLD_LOCAL { LandOfResistance, LegendaryNavalBase, MAX };

enum class eCAMP_STATE { No_Burn = 1000, Burn = 2000 };

template <>
struct EnumValues<eCAMP_STATE> : std::integer_sequence<int, 1000, 2000> {
};

} // namespace tumble
