/*
 * Turns circles, polygons and bars into pieces, and the solid cells of a grid into closed
 * outlines. A polygon is first rid of needless points, then measured for its signed area, which
 * decides whether it is kept and which way round it goes, and ends up as one convex piece or as
 * triangles that take the same path again. Outlines take two passes: every cell puts its exposed
 * sides into a multimap keyed by their start, then loops are drawn out of the map until it is
 * empty.
 */
#include "platform/physics/Geometry.h"

#include <map>

namespace tumble {
namespace {

// Points nearer to each other than this count as one, and a circle with a smaller radius gives no
// piece.
constexpr float kLeastLength = 0.001F;
constexpr float kLeastArea = kLeastLength * kLeastLength;

float Cross(Vec2 aLeft, Vec2 aRight)
{
    return aLeft.x * aRight.y - aLeft.y * aRight.x;
}

// Positive where the way through the three points turns left.
float Turn(Vec2 aFrom, Vec2 aVia, Vec2 aTo)
{
    return Cross(aVia - aFrom, aTo - aVia);
}

struct Corner {
    Vec2 before;
    Vec2 at;
    Vec2 after;
};

Corner CornerOf(const std::vector<Vec2>& aLoop, std::size_t aIndex)
{
    // The count is added before 1 is taken off because the index is unsigned: for index 0 of 4
    // points, (0 + 4 - 1) % 4 gives 3. The loop must not be empty.
    const std::size_t lCount = aLoop.size();
    return {aLoop[(aIndex + lCount - 1) % lCount], aLoop[aIndex], aLoop[(aIndex + 1) % lCount]};
}

float Area(const std::vector<Vec2>& aLoop)
{
    // Sums a fan of triangles around the first point. The sum is positive for a counter-clockwise
    // loop, and the parts of the fan outside a concave one cancel out. The unit square gives 1 + 1
    // = 2, halved to 1.
    float lTwice = 0;
    for (std::size_t i = 2; i < aLoop.size(); ++i) {
        lTwice += Turn(aLoop[0], aLoop[i - 1], aLoop[i]);
    }
    return lTwice / 2;
}

// Drops the points at which the line does not turn, repeated ones among them.
void KeepCorners(std::vector<Vec2>& aLoop)
{
    constexpr float kLeastSine = 0.001F;
    // Runs backward, so that erasing a point does not shift those still to be visited.
    for (std::size_t i = aLoop.size(); i-- > 0 && aLoop.size() > 2;) {
        const auto [lBefore, lAt, lAfter] = CornerOf(aLoop, i);
        // The cross product of two unit vectors is the sine of the turn, so the test does not
        // depend on the length of the sides. A line that doubles straight back has a sine of zero
        // too, which removes the tip of a spike. Where the next point is too near to give a
        // direction, this one stays and the next is dropped as the repeated one.
        if (glm::distance(lBefore, lAt) < kLeastLength ||
            (glm::distance(lAt, lAfter) >= kLeastLength &&
             std::abs(Cross(Normalized(lAt - lBefore), Normalized(lAfter - lAt))) < kLeastSine)) {
            aLoop.erase(aLoop.begin() + std::ptrdiff_t(i));
        }
    }
}

// Expects a counter-clockwise loop, which AddPolygon ensures by reversing the others first.
bool IsConvex(const std::vector<Vec2>& aLoop)
{
    for (std::size_t i = 0; i < aLoop.size(); ++i) {
        if (const Corner lCorner = CornerOf(aLoop, i); Turn(lCorner.before, lCorner.at, lCorner.after) < 0) {
            return false;
        }
    }
    return true;
}

// Whether the corner can be cut off: it turns left, and no other point lies in its triangle.
bool IsEar(const std::vector<Vec2>& aLoop, const Corner& aCorner)
{
    const auto lIsInside = [&](Vec2 aPoint) {
        // Compared by value, since a loop may pass through the same place twice. Other points on
        // the triangle's border count as inside.
        return aPoint != aCorner.before && aPoint != aCorner.at && aPoint != aCorner.after &&
               Turn(aCorner.before, aCorner.at, aPoint) >= 0 && Turn(aCorner.at, aCorner.after, aPoint) >= 0 &&
               Turn(aCorner.after, aCorner.before, aPoint) >= 0;
    };
    return Turn(aCorner.before, aCorner.at, aCorner.after) > 0 && std::none_of(aLoop.begin(), aLoop.end(), lIsInside);
}

void AddTriangles(std::vector<Vec2> aLoop, std::vector<Piece>& aPieces)
{
    // Each cut can turn a neighbour into an ear, so the search starts over. A full round without
    // an ear ends it, and what is left then gives no pieces.
    for (std::size_t i = 0; aLoop.size() >= 3 && i < aLoop.size();) {
        const Corner lCorner = CornerOf(aLoop, i);
        if (IsEar(aLoop, lCorner)) {
            // Goes through AddPolygon again so that a triangle with next to no area is dropped
            // there.
            AddPolygon({lCorner.before, lCorner.at, lCorner.after}, aPieces);
            aLoop.erase(aLoop.begin() + std::ptrdiff_t(i));
            i = 0;
        } else {
            ++i;
        }
    }
}

// From the start of each exposed side of a cell to its end. The ends of neighbouring sides are the same floats.
using Sides = std::multimap<std::pair<float, float>, Vec2>;

// The sides run counter-clockwise around the cell, which keeps the solid part on their left. In
// each pair of heights, x is the left one and y the right one.
void AddExposedSides(int aColumn, int aRow, const CellHeights& aHeights, Sides& aSides)
{
    const Vec2 lEmpty(0);
    const Vec2 lFull(1);
    const Vec2 lOwn = aHeights(aColumn, aRow);
    if (lOwn == lEmpty) {
        return;
    }
    const Vec2 lOrigin(aColumn, aRow);
    const auto lAdd = [&](Vec2 aFrom, Vec2 aTo) {
        aSides.emplace(std::pair(lOrigin.x + aFrom.x, lOrigin.y + aFrom.y), lOrigin + aTo);
    };
    // This test and the one for the top agree about the line between two cells: a full cell below
    // one that is not empty gives no side from either.
    if (aHeights(aColumn, aRow - 1) != lFull) {
        lAdd({0, 0}, {1, 0});
    }
    // Only the part that rises above the neighbour is exposed. A right height of 1 beside a left
    // height of 0.5 gives a side from 0.5 to 1, and the lower neighbour adds none.
    if (const float lBeside = aHeights(aColumn + 1, aRow).x; lBeside < lOwn.y) {
        lAdd({1, lBeside}, {1, lOwn.y});
    }
    if (lOwn != lFull || aHeights(aColumn, aRow + 1) == lEmpty) {
        lAdd({1, lOwn.y}, {0, lOwn.x});
    }
    if (const float lBeside = aHeights(aColumn - 1, aRow).y; lBeside < lOwn.x) {
        lAdd({0, lOwn.x}, {0, lBeside});
    }
}

std::vector<Vec2> TakeLoop(Sides& aSides)
{
    std::vector<Vec2> lLoop;
    const auto lStart = aSides.begin()->first;
    for (auto lSide = aSides.begin(); lSide != aSides.end();) {
        // Storing the ends is enough, as the first start returns as the end of the last side.
        lLoop.push_back(lSide->second);
        aSides.erase(lSide);
        const std::pair lEnd(lLoop.back().x, lLoop.back().y);
        // Where two outlines touch at a corner, two sides share a start and either may be taken.
        lSide = lEnd == lStart ? aSides.end() : aSides.find(lEnd);
    }
    KeepCorners(lLoop);
    return lLoop;
}

} // namespace

void AddCircle(Vec2 aCenter, float aRadius, std::vector<Piece>& aPieces)
{
    // One infinite or NaN value makes the whole sum so, which lets a single test cover all three.
    if (aRadius >= kLeastLength && std::isfinite(aCenter.x + aCenter.y + aRadius)) {
        aPieces.push_back({Piece::Kind::Circle, {aCenter}, aRadius});
    }
}

void AddPolygon(std::vector<Vec2> aCorners, std::vector<Piece>& aPieces)
{
    KeepCorners(aCorners);
    const float lArea = Area(aCorners);
    // A NaN area would pass the comparison, hence the test of its own.
    if (!std::isfinite(lArea) || std::abs(lArea) < kLeastArea) {
        return;
    }
    if (lArea < 0) {
        std::reverse(aCorners.begin(), aCorners.end());
    }
    if (aCorners.size() <= Piece::kMostCorners && IsConvex(aCorners)) {
        aPieces.push_back({Piece::Kind::Convex, std::move(aCorners)});
    } else {
        AddTriangles(std::move(aCorners), aPieces);
    }
}

void AddBar(Vec2 aFrom, Vec2 aTo, float aHalfThickness, std::vector<Piece>& aPieces)
{
    const Vec2 lAlong = Normalized(aTo - aFrom);
    // The direction turned left by 90 degrees. From (0, 0) to (4, 0) with 0.5, the corners are (0,
    // -0.5), (4, -0.5), (4, 0.5) and (0, 0.5).
    const Vec2 lSide = Vec2(-lAlong.y, lAlong.x) * aHalfThickness;
    AddPolygon({aFrom - lSide, aTo - lSide, aTo + lSide, aFrom + lSide}, aPieces);
}

std::vector<std::vector<Vec2>> TraceOutlines(int aColumns, int aRows, const CellHeights& aHeights)
{
    // Cells beyond the grid count as empty, so the outermost cells get their outer sides and
    // aHeights is asked only about cells of the grid.
    const CellHeights lBounded = [&](int aColumn, int aRow) {
        return aColumn >= 0 && aColumn < aColumns && aRow >= 0 && aRow < aRows ? aHeights(aColumn, aRow) : Vec2(0);
    };
    Sides lSides;
    for (int lRow = 0; lRow < aRows; ++lRow) {
        for (int lColumn = 0; lColumn < aColumns; ++lColumn) {
            AddExposedSides(lColumn, lRow, lBounded, lSides);
        }
    }
    std::vector<std::vector<Vec2>> lOutlines;
    // A hole comes out as a loop of its own that runs clockwise, because the solid side stays on
    // the left.
    while (!lSides.empty()) {
        if (std::vector<Vec2> lLoop = TakeLoop(lSides); lLoop.size() >= 3) {
            lOutlines.push_back(std::move(lLoop));
        }
    }
    return lOutlines;
}

} // namespace tumble
