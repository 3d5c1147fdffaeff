/*
 * Reads anchors and margins from content nodes and turns them into a rectangle within the
 * parent's. PlaceIn is the core: UiPlacement calls it on the way down from the canvas, and
 * GetExtent goes through UiPlacement to get the result back. Changing a field therefore takes
 * effect at the next placement, with nothing to refresh.
 */
#include "platform/ui/UiRect.h"

#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiPlacement.h"

#include <map>

namespace tumble {

namespace {

// Fractions count from the bottom left, so the top has a y of 1. Names that begin with "fill" have
// differing corners and stretch; the others are single points. The lookup is case-sensitive.
std::optional<UiAnchor> FindNamedAnchor(std::string_view aName)
{
    static const std::map<std::string_view, UiAnchor> sAnchors{
        {"topLeft", {{0, 1}, {0, 1}}},
        {"top", {{0.5F, 1}, {0.5F, 1}}},
        {"topRight", {{1, 1}, {1, 1}}},
        {"left", {{0, 0.5F}, {0, 0.5F}}},
        {"center", {{0.5F, 0.5F}, {0.5F, 0.5F}}},
        {"right", {{1, 0.5F}, {1, 0.5F}}},
        {"bottomLeft", {{0, 0}, {0, 0}}},
        {"bottom", {{0.5F, 0}, {0.5F, 0}}},
        {"bottomRight", {{1, 0}, {1, 0}}},
        {"fill", {{0, 0}, {1, 1}}},
        {"fillTop", {{0, 1}, {1, 1}}},
        {"fillRow", {{0, 0.5F}, {1, 0.5F}}},
        {"fillBottom", {{0, 0}, {1, 0}}},
        {"fillLeft", {{0, 0}, {0, 1}}},
        {"fillColumn", {{0.5F, 0}, {0.5F, 1}}},
        {"fillRight", {{1, 0}, {1, 1}}},
    };
    const auto lFound = sAnchors.find(aName);
    return lFound == sAnchors.end() ? std::nullopt : std::optional(lFound->second);
}

} // namespace

UiAnchor UiAnchor::FromNode(const Node& aNode)
{
    if (aNode.IsScalar()) {
        const std::optional<UiAnchor> lAnchor = FindNamedAnchor(aNode.AsText());
        if (!lAnchor) {
            // Fail must not return, since the anchor is dereferenced right after it.
            aNode.Fail("there is no anchor '" + aNode.AsText() + "'");
        }
        return *lAnchor;
    }
    if (aNode.Items().size() == 2) {
        // Two numbers name a single point, read into both corners, so nothing stretches.
        return {ReadAs<Vec2>(aNode), ReadAs<Vec2>(aNode)};
    }
    const auto lCorners = ReadAs<std::array<float, 4>>(aNode);
    return {{lCorners[0], lCorners[1]}, {lCorners[2], lCorners[3]}};
}

UiMargin UiMargin::FromNode(const Node& aNode)
{
    if (aNode.IsScalar()) {
        const float lAll = aNode.AsFloat();
        return {lAll, lAll, lAll, lAll};
    }
    const auto lSides = ReadAs<std::array<float, 4>>(aNode);
    return {lSides[0], lSides[1], lSides[2], lSides[3]};
}

Rect UiMargin::Shrink(const Rect& aRect) const
{
    // The lower corner takes left and bottom, the upper one right and top. Margins of 10, 5, 10
    // and 15 in a 100 by 50 rectangle leave 80 by 30. Negative margins widen it.
    return Rect::Between(aRect.Min() + Vec2(left, bottom), aRect.Max() - Vec2(right, top));
}

void UiRect::Describe(TypeBuilder<UiRect>& aType)
{
    aType.Field("anchor", &UiRect::m_Anchor)
        .Field("pivot", &UiRect::m_Pivot)
        .Field("at", &UiRect::m_vPosition)
        .Field("size", &UiRect::m_vSize)
        .Field("margin", &UiRect::m_Margin);
}

Vec2 UiRect::GetExtent() const
{
    // Climbs to the canvas on each call. The result is in the object's own units, so its scale is
    // not included.
    return UiPlacement::Of(GetEntity()).rect.Size();
}

Rect UiRect::PlaceIn(const Rect& aParent) const
{
    // In a 200 by 100 parent at the origin, an anchor and pivot of (0, 1), a position of (10, -10)
    // and a size of 50 by 20 give a start of (10, 70) and an end of (60, 90). Stretched from 0 to
    // 1 across the 200 with a size of -20 and a centred pivot, it runs from 10 to 190.
    const Vec2 lStart = aParent.Min() + m_Anchor.min * aParent.Size() + m_vPosition - m_vSize * GetPivot();
    const Vec2 lStretch = (m_Anchor.max - m_Anchor.min) * aParent.Size();
    return m_Margin.Shrink(Rect::Between(lStart, lStart + lStretch + m_vSize));
}

} // namespace tumble
