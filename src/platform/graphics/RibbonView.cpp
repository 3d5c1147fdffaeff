/*
 * Builds a band from the path that a derived class supplies, with one quad for each pair of
 * neighbouring points. Width, colour and texture follow the share of the distance travelled and
 * not the point's number, so unevenly spaced points do not distort them.
 */
#include "platform/graphics/RibbonView.h"

#include "platform/graphics/Painter.h"
#include "platform/objects/TypeBuilder.h"

#include <glm/common.hpp>

namespace tumble {

void RibbonView::Describe(TypeBuilder<RibbonView>& aType)
{
    aType.Base<View>()
        .Field("startWidth", &RibbonView::startWidth)
        .Field("endWidth", &RibbonView::endWidth)
        .Field("colors", &RibbonView::colors);
}

Rect RibbonView::GetBounds() const
{
    const std::vector<Vec2> lPath = GetPath();
    // No point's edge lies further from the path than half the wider end.
    const float lReach = std::max(startWidth, endWidth) / 2;
    if (lPath.size() < 2 || lReach <= 0) {
        return {};
    }
    Vec2 lMin = lPath.front();
    Vec2 lMax = lPath.front();
    for (const Vec2& lPoint : lPath) {
        lMin = glm::min(lMin, lPoint);
        lMax = glm::max(lMax, lPoint);
    }
    return Rect::Between(lMin - lReach, lMax + lReach);
}

void RibbonView::Draw(Painter& aPainter) const
{
    const std::vector<Vec2> lPath = GetPath();
    std::vector<float> lTravelled(lPath.size());
    for (std::size_t i = 1; i < lPath.size(); ++i) {
        // Points at x 0, 1 and 4 give 0, 1 and 4, and so shares of 0, 0.25 and 1.
        lTravelled[i] = lTravelled[i - 1] + glm::distance(lPath[i - 1], lPath[i]);
    }
    // The size is tested first because back() needs an element. A path of no length would make the
    // shares divide by zero.
    if (lPath.size() < 2 || lTravelled.back() <= 0) {
        return;
    }

    // From the middle of the band to its upper edge.
    const auto lSide = [&](std::size_t aAt) {
        // An inner point takes its direction from the point before to the point after, so the two
        // quads that meet there share an edge without a gap. The first and last points use their
        // only segment.
        const Vec2 lAlong = Normalized(lPath[std::min(aAt + 1, lPath.size() - 1)] - lPath[aAt > 0 ? aAt - 1 : 0]);
        const float lWidth = std::max(Lerp(startWidth, endWidth, lTravelled[aAt] / lTravelled.back()), 0.0F);
        // A quarter turn counter-clockwise: a path along (1, 0) has its upper side at (0, 1).
        return Vec2(-lAlong.y, lAlong.x) * (lWidth / 2);
    };
    for (std::size_t i = 1; i < lPath.size(); ++i) {
        const float lFrom = lTravelled[i - 1] / lTravelled.back();
        const float lTo = lTravelled[i] / lTravelled.back();
        const Vec2 lNear = lSide(i - 1);
        const Vec2 lFar = lSide(i);
        // The corners run upper near, upper far, lower far, lower near, as Quad expects, and the
        // colours must keep the same order.
        const Quad lQuad{{lPath[i - 1] + lNear, lPath[i] + lFar, lPath[i] - lFar, lPath[i - 1] - lNear},
                         {colors.At(lFrom), colors.At(lTo), colors.At(lTo), colors.At(lFrom)},
                         {lFrom, 0, lTo - lFrom, 1}};
        aPainter.DrawQuad(material.texture.get(), lQuad, material.shading);
    }
}

} // namespace tumble
