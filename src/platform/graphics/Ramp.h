#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace tumble {

class Node;

// A value that changes in straight lines between keys, from time 0 to time 1. A file gives a list of evenly spaced
// values, or a map from times to values.
template <class T>
struct Ramp {
    struct Key {
        float time = 0;
        T value;
    };

    static Ramp FromNode(const Node& aNode);
    static Ramp Between(const T& aFirst, const T& aLast) { return {{{0, aFirst}, {1, aLast}}}; }

    // Without keys it is 1, or white.
    T At(float aTime) const;

    std::vector<Key> keys;
};

using NumberRamp = Ramp<float>;
using Gradient = Ramp<Color>;

} // namespace tumble
