#pragma once

namespace tumble {

// A layer mask has one bit for each of the 32 layers.
struct LayerMaskExt {
    static constexpr bool ContainsLayer(int aMask, int aLayer)
    {
        return ((static_cast<unsigned>(aMask) >> (static_cast<unsigned>(aLayer) % 32)) & 1U) != 0;
    }
};

} // namespace tumble
