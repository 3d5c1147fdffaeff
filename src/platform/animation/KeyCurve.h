#pragma once

#include "platform/animation/Ease.h"

#include <optional>
#include <vector>

namespace tumble {

// A number that changes over the pass of a clip, from time 0 to time 1.
class KeyCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        // The way into this key. Without one it is a smooth curve through the neighbouring keys.
        std::optional<Ease> ease = {};
    };

    // Needs at least one key. A looping curve leads from its last key back to its first.
    KeyCurve(std::vector<Key> aKeys, bool aLoop);

    float At(float aTime) const;

private:
    struct Knot : Key {
        float slope = 0;
    };

    std::vector<Knot> m_listKnots;
};

} // namespace tumble
