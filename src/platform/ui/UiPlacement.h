#pragma once

#include "platform/objects/Entity.h"
#include "platform/ui/UiCanvas.h"

namespace tumble {

// Where a UI object lies on its canvas, and what it inherits from the objects above it.
// Canvas units run from the bottom left of the picture.
struct UiPlacement {
    Entity* entity = nullptr;
    // Its own units, which start at its pivot, to the canvas's.
    Affine toCanvas{};
    // In its own units.
    Rect rect = UiCanvas::kArea;
    // In canvas units: what the masks leave.
    Rect clip = UiCanvas::kArea;
    Color tint{};
    bool blocks = true;

    static UiPlacement Of(Entity& aEntity);
    // Every active object of every canvas, back to front.
    static std::vector<UiPlacement> OfAll();

    UiPlacement PlaceChild(Entity& aChild) const;
    Rect Bounds() const { return toCanvas.Bounds(rect); }
    Rect VisibleBounds() const;
    Vec2 ToLocal(Vec2 aCanvasPoint) const { return toCanvas.Inverse().Point(aCanvasPoint); }
    bool Covers(Vec2 aCanvasPoint) const;
    // Whether any of it can be seen, leaving aside what is drawn over it.
    bool IsShown() const { return tint.a > 0 && Bounds().Overlaps(clip); }
};

// Fingers count y from the top and canvases from the bottom; this turns either into the other.
inline Vec2 FlipY(Vec2 aPoint)
{
    return {aPoint.x, UiCanvas::kArea.h - aPoint.y};
}

} // namespace tumble
