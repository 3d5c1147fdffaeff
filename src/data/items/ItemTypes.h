#pragma once

#include <array>

namespace tumble {

enum class eWEAPON_TYPE {
    NO_WEAPON = -1,
    DAGGER,
    SWORD,
    GREAT_SWORD,
    SPEAR,
    LONG_SPEAR,
    SMALL_SHIELD,
    SHIELD,
    GREAT_SHIELD,
    HAMMER,
    GREAT_HAMMER,
    ULTRA_GREAT_SWORD,
    BOW,
    GREAT_BOW,
    SPELLS_CASTER,
    AXE,
    GREAT_AXE,
    POLE_ARM,
    MIRACLE_CURSE_CASTER,
};

// A ladder with NONE in the middle: the smith moves an item one rung at a time, down to the dark or up to heaven.
enum class eENCHANT_TYPE { DARK, BLACK_FLAME, FLAME, NONE, WIND, HOLY_WIND, HEAVEN, MAX };

// How well a weapon scales with an attribute, the best first.
enum class ePARAM_GRADE { S, A, B, C, D, E, NONE, MAX };

enum class eMATERIAL_TYPE { NORMAL, METAL };

// A one-piece garment is drawn over the limbs that a garment of many pieces lies under.
enum class eDRESSING_TYPE { MANY_PIECE, ONE_PIECE };

// Both in the order strength, dexterity, intelligence, belief.
using ParamGrades = std::array<ePARAM_GRADE, 4>;
using RequiredStats = std::array<int, 4>;

} // namespace tumble
