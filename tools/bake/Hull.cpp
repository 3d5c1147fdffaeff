/*
 * Finds a simple convex polygon around the solid part of a picture. RowEnds reduces the pixels to
 * a few candidate points a row, ConvexHull wraps them, and HullOf then removes corners until the
 * limit is met.
 */
#include "Hull.h"

#include <algorithm>
#include <cstdlib>

namespace tumble::bake {
namespace {

constexpr std::size_t kMostCorners = 8;
constexpr std::uint32_t kSolidAlpha = 96;

// Twice the signed area of the triangle, 0 when the points lie on one line. (0,0), (2,0), (0,2)
// gives 4.
int Turn(HullPoint aFrom, HullPoint aVia, HullPoint aTo)
{
    return (aVia.x - aFrom.x) * (aTo.y - aFrom.y) - (aVia.y - aFrom.y) * (aTo.x - aFrom.x);
}

// The corners of the first and the last solid pixel of every row.
std::vector<HullPoint> RowEnds(std::span<const std::uint32_t> aPixels, int aWidth)
{
    const auto lIsSolid = [](std::uint32_t aPixel) { return (aPixel >> 24U) >= kSolidAlpha; };
    std::vector<HullPoint> lPoints;
    // Cuts one row off the front each time, so the number of pixels must be a multiple of aWidth.
    for (int lY = 0; !aPixels.empty(); ++lY, aPixels = aPixels.subspan(aWidth)) {
        const auto lRow = aPixels.first(aWidth);
        const int lLeft = static_cast<int>(std::find_if(lRow.begin(), lRow.end(), lIsSolid) - lRow.begin());
        if (lLeft < aWidth) {
            // One past the last solid pixel: solid pixels 3 to 5 give left 3 and right 6. With
            // both y and y + 1 added, even a single pixel yields a square with an area.
            const int lRight = static_cast<int>(lRow.rend() - std::find_if(lRow.rbegin(), lRow.rend(), lIsSolid));
            lPoints.insert(lPoints.end(), {{lLeft, lY}, {lLeft, lY + 1}, {lRight, lY}, {lRight, lY + 1}});
        }
    }
    return lPoints;
}

// Andrew's monotone chain.
std::vector<HullPoint> ConvexHull(std::vector<HullPoint> aPoints)
{
    std::sort(aPoints.begin(), aPoints.end());
    std::vector<HullPoint> lHull;
    // The first pass builds one side of the hull, the second the other side from the reversed
    // points. lStart keeps the second pass from removing corners of the first.
    for (int lHalf = 0; lHalf < 2 && !aPoints.empty(); ++lHalf) {
        const std::size_t lStart = lHull.size();
        for (const HullPoint lPoint : aPoints) {
            // Equality also drops points on a straight edge.
            while (lHull.size() >= lStart + 2 && Turn(lHull[lHull.size() - 2], lHull.back(), lPoint) <= 0) {
                lHull.pop_back();
            }
            lHull.push_back(lPoint);
        }
        // The last point of each side is the first of the other.
        lHull.pop_back();
        std::reverse(aPoints.begin(), aPoints.end());
    }
    return lHull;
}

// Removes the corner that cuts off the least area with its two neighbours. The outline only
// shrinks, so a few solid pixels may end up outside it. Each removal changes the neighbours'
// triangles, hence the areas are worked out afresh every time.
void DropSmallestCorner(std::vector<HullPoint>& aHull)
{
    const auto lArea = [&](std::size_t aAt) {
        return std::abs(
            Turn(aHull[(aAt + aHull.size() - 1) % aHull.size()], aHull[aAt], aHull[(aAt + 1) % aHull.size()]));
    };
    std::size_t lSmallest = 0;
    for (std::size_t lAt = 1; lAt < aHull.size(); ++lAt) {
        lSmallest = lArea(lAt) < lArea(lSmallest) ? lAt : lSmallest;
    }
    aHull.erase(aHull.begin() + static_cast<std::ptrdiff_t>(lSmallest));
}

} // namespace

std::vector<HullPoint> HullOf(std::span<const std::uint32_t> aPixels, int aWidth)
{
    std::vector<HullPoint> lHull = ConvexHull(RowEnds(aPixels, aWidth));
    while (lHull.size() > kMostCorners) {
        DropSmallestCorner(lHull);
    }
    return lHull;
}

} // namespace tumble::bake
