#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace tumble {

// One of the simple shapes that a collider is made of.
struct Piece {
    enum class Kind {
        Circle,  // one point and a radius
        Convex,  // three to eight corners, counter-clockwise
        Outline, // a closed line of any length, solid on its left
    };
    static constexpr std::size_t kMostCorners = 8;

    Kind kind = Kind::Convex;
    std::vector<Vec2> points;
    float radius = 0;
};

} // namespace tumble
