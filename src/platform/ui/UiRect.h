#pragma once

#include "platform/objects/Component.h"

#include <optional>

namespace tumble {

class Node;

// A point of a rectangle, or a stretch of it, as fractions from its bottom left corner.
struct UiAnchor {
    Vec2 min{0.5F, 0.5F};
    Vec2 max{0.5F, 0.5F};

    // A name such as "topLeft" or "fill", [x, y] or [x0, y0, x1, y1].
    static UiAnchor FromNode(const Node& aNode);
    Vec2 Middle() const { return (min + max) * 0.5F; }
};

// Room along the four sides of a rectangle.
struct UiMargin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    // One number, or [left, top, right, bottom].
    static UiMargin FromNode(const Node& aNode);
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& aRect) const;
};

// The rectangle of a UI object, hung from an anchor in its parent's rectangle. y is up.
// The object's own scale and rotation apply about the pivot; its position is not used.
class UiRect : public Component {
public:
    static void Describe(TypeBuilder<UiRect>& aType);

    // From the anchor to the pivot.
    Vec2 GetAnchoredPosition() const { return m_vPosition; }
    void SetAnchoredPosition(Vec2 aPosition) { m_vPosition = aPosition; }
    // On a stretched axis, what is added to the stretched length.
    Vec2 GetSize() const { return m_vSize; }
    void SetSize(Vec2 aSize) { m_vSize = aSize; }
    void SetWidth(float aWidth) { m_vSize.x = aWidth; }
    void SetHeight(float aHeight) { m_vSize.y = aHeight; }
    // The width and height that it really has, stretching and margins included.
    Vec2 GetExtent() const;

    const UiAnchor& GetAnchor() const { return m_Anchor; }
    void SetAnchor(const UiAnchor& aAnchor) { m_Anchor = aAnchor; }
    Vec2 GetPivot() const { return m_Pivot.value_or(m_Anchor.Middle()); }
    void SetPivot(Vec2 aPivot) { m_Pivot = aPivot; }

    // Where it lies in a parent of that rectangle, before its own scale and rotation.
    Rect PlaceIn(const Rect& aParent) const;

private:
    UiAnchor m_Anchor;
    std::optional<Vec2> m_Pivot;
    Vec2 m_vPosition{0, 0};
    Vec2 m_vSize{0, 0};
    UiMargin m_Margin;
};

} // namespace tumble
