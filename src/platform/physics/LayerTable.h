#pragma once

#include "platform/content/Node.h"

#include <array>
#include <cstdint>

namespace tumble {

// For each pair of layers, whether their colliders meet, and whether they then push each other.
class LayerTable {
public:
    static constexpr int kLayerCount = 32;

    // From the maps `collide` and `touch` of the project's settings.
    explicit LayerTable(const Node& aSettings);

    bool Meet(int aLayer, int aOther) const { return (m_Meeting[IndexOf(aLayer)] & BitOf(aOther)) != 0; }
    bool Push(int aLayer, int aOther) const { return (m_Pushing[IndexOf(aLayer)] & BitOf(aOther)) != 0; }
    bool PushesAny(int aLayer) const { return m_Pushing[IndexOf(aLayer)] != 0; }
    // The layers that this one meets, one bit each.
    std::uint32_t MeetingOf(int aLayer) const { return m_Meeting[IndexOf(aLayer)]; }
    void Set(int aLayer, int aOther, bool aMeet, bool aPush);

    static std::uint32_t BitOf(int aLayer) { return 1U << IndexOf(aLayer); }

private:
    static std::size_t IndexOf(int aLayer) { return std::size_t(aLayer) % kLayerCount; }
    void ReadPairs(const Node& aPairs, bool aPush);

    std::array<std::uint32_t, kLayerCount> m_Meeting{};
    std::array<std::uint32_t, kLayerCount> m_Pushing{};
};

} // namespace tumble
