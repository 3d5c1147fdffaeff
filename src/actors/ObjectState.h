#pragma once

namespace tumble {

// What an actor is doing. Animation clips name these by number, so the order is fixed.
enum class eOBJECT_STATE {
    NONE, // a display model
    NORMAL,
    DAMEGED,
    LEFT_HAND,
    RIGHT_HAND,
    GUARD,
    ACHERY, // an arrow is armed
    DIE,
    RUN,
    DASH,
    EVENT,
    RETREAT,
    AI1,
    AI2,
    AI3,
    ATTACK_READY, // an attack clip has begun and has not yet reached its blow
    AI_LEFT_HAND,
    AI_RIGHT_HAND,
    PATROL
};

// Each tick of a dark burn also heals the attacker.
enum class eDEBUFF_STATE { NONE, DOT_BURNING, DOT_DARK_BURNING };

} // namespace tumble
