#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace tumble {

class Light;

// The light that falls on one picture.
struct Lighting {
    static constexpr std::size_t kMostLamps = 8;

    // aView is the area of the world that is seen, and aToPicture takes it to reference units.
    static Lighting Gather(const std::vector<const Light*>& aLights, const Rect& aView, const Affine& aToPicture);

    Vec3 ambient{1, 1, 1};
    // Of each lamp: x, y and reach in reference units, and the light at its centre.
    std::vector<Vec3> lampPlaces;
    std::vector<Vec3> lampColors;
};

} // namespace tumble
