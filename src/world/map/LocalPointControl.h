#pragma once

#include "platform/objects/Component.h"

#include <array>

namespace tumble {

class LineView;

// The marker of a place on the world map, named after the place's scene, with the roads to its open neighbours.
class LocalPointControl : public Component {
public:
    static void Describe(TypeBuilder<LocalPointControl>& aType);

    // Whether that scene is a neighbour's.
    bool IsContainDirPointList(std::string_view aStrHitedSceneName) const;
    // Up, down, left and right; any may be absent.
    std::array<Ref<LocalPointControl>, 4> GetNeighbours() const;

    std::string m_strSceneName;
    Ref<LocalPointControl> m_UpPoint;
    Ref<LocalPointControl> m_DownPoint;
    Ref<LocalPointControl> m_LeftPoint;
    Ref<LocalPointControl> m_RightPoint;
    Ref<LineView> m_LineRender;
    // Hides the place for as long as it is not open.
    Ref<Entity> m_ClosedCover;
    // While the token stands here: the marker that it is to walk to.
    Ref<Entity> m_LaserHit;
    // Whether the place is open.
    bool m_bCanMove = false;
    // A place that is open from the start and has no flag of its own in the slot, as the royal road.
    bool m_bAlwaysOpen = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

// Gives a line of the map its place in the drawing order, its width and its colours.
void StyleMapLine(LineView& aLine, float aWidth, const Color& aStart, const Color& aEnd);

} // namespace tumble
