#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tumble::bake {

struct HullPoint {
    int x = 0;
    int y = 0;

    auto operator<=>(const HullPoint&) const = default; // NOLINT(modernize-use-nullptr): the checker misreads it
};

// The convex outline of a picture's solid pixels (alpha in the top byte), cut down to the eight corners that a physics
// polygon may have. Empty when no pixel is solid.
std::vector<HullPoint> HullOf(std::span<const std::uint32_t> aPixels, int aWidth);

} // namespace tumble::bake
