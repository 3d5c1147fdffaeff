/*
 * Describes each kind of collider as a list of simple pieces: circles, convex polygons and closed
 * outlines. BuildPieces receives a map from the collider's own space to that of its body or the
 * world and puts the points through it, so offset, rotation and scale end up in the coordinates
 * themselves. Setters and tile edits do not build anything; they mark the shape as changed or
 * raise a revision, and Collider::Refresh asks for the pieces again.
 */
#include "platform/physics/Colliders.h"

#include "platform/graphics/SpriteView.h"
#include "platform/graphics/TileMap.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Geometry.h"

namespace tumble {
namespace {

std::vector<Vec2> Mapped(std::vector<Vec2> aPoints, const Affine& aMap)
{
    for (Vec2& lPoint : aPoints) {
        lPoint = aMap.Point(lPoint);
    }
    return aPoints;
}

} // namespace

void BoxCollider::Describe(TypeBuilder<BoxCollider>& aType)
{
    aType.Base<Collider>().Property("size", &BoxCollider::GetSize, &BoxCollider::SetSize);
}

void BoxCollider::BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const
{
    const Vec2 lHalf = m_vSize / 2.0F;
    // A size of (2, 1) gives the corners (-1, -0.5), (1, -0.5), (1, 0.5) and (-1, 0.5),
    // counter-clockwise before the map is applied.
    AddPolygon(Mapped({-lHalf, {lHalf.x, -lHalf.y}, lHalf, {-lHalf.x, lHalf.y}}, aMap), aPieces);
}

void CircleCollider::Describe(TypeBuilder<CircleCollider>& aType)
{
    aType.Base<Collider>().Property("radius", &CircleCollider::GetRadius, &CircleCollider::SetRadius);
}

void CircleCollider::BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const
{
    // A circle stays round under an uneven scale and takes the larger one: a radius of 0.5 scaled
    // by (1, 3) becomes 1.5.
    AddCircle(aMap.origin, m_fRadius * std::max(glm::length(aMap.xAxis), glm::length(aMap.yAxis)), aPieces);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& aType)
{
    aType.Base<Collider>().Property("size", &CapsuleCollider::GetSize, &CapsuleCollider::SetSize);
}

void CapsuleCollider::BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const
{
    // Box2D wraps a polygon in a skin this thick, by which the middle would stand out beyond the round ends.
    constexpr float kSkin = 0.01F;
    constexpr float kBevel = 0.4F;
    Vec2 lAlong = aMap.yAxis * m_vSize.y / 2.0F;
    Vec2 lAcross = aMap.xAxis * m_vSize.x / 2.0F;
    // The unscaled size decides which way the capsule lies, so scaling does not tip it over.
    if (m_vSize.x > m_vSize.y) {
        std::swap(lAlong, lAcross);
    }
    const float lRadius = glm::length(lAcross);
    // A size of (1, 2) without scaling has a radius of 0.5 and a half length of 1, so the centres
    // of the round ends lie 0.5 from the middle. If scaling makes it wider than long, the distance
    // is 0 and a single circle remains.
    const Vec2 lToEnd = Normalized(lAlong) * std::max(0.0F, glm::length(lAlong) - lRadius);
    if (!CanPush()) {
        // What never rolls need not be round, and one piece makes a ninth of the contacts that three do.
        const Vec2 lTip = Normalized(lAlong) * lRadius;
        const Vec2 lBevel = lAcross * kBevel;
        const Vec2 lSide = lToEnd + lTip * kBevel;
        const Vec2 lEnd = lToEnd + lTip;
        // For a size of (1, 2) the corners on one end are (0.5, 0.7), (0.2, 1), (-0.2, 1) and
        // (-0.5, 0.7), and the other end mirrors them. The axes already went into these vectors,
        // so the map adds just the origin.
        AddPolygon(Mapped({lAcross + lSide, lBevel + lEnd, lEnd - lBevel, lSide - lAcross, -lAcross - lSide,
                           -lBevel - lEnd, lBevel - lEnd, lAcross - lSide},
                          {.origin = aMap.origin}),
                   aPieces);
        return;
    }
    AddCircle(aMap.origin - lToEnd, lRadius, aPieces);
    if (lToEnd != Vec2(0)) {
        AddCircle(aMap.origin + lToEnd, lRadius, aPieces);
        AddBar(aMap.origin - lToEnd, aMap.origin + lToEnd, std::max(0.0F, lRadius - kSkin), aPieces);
    }
}

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& aType)
{
    aType.Base<Collider>().Property("points", &PolygonCollider::GetPoints, &PolygonCollider::SetPoints);
}

void PolygonCollider::OnCreate()
{
    const SpriteView* lView = GetEntity().FindComponent<SpriteView>();
    // Points that were set beforehand win over the sprite's hull. The hull is mirrored like the
    // picture: with flipX, (1, 2) becomes (-1, 2).
    if (m_listPoints.empty() && lView && lView->sprite) {
        const Vec2 lFlip(lView->flipX ? -1 : 1, lView->flipY ? -1 : 1);
        SetPoints(Mapped(lView->sprite->GetHull(), Affine::Compose({}, 0, lFlip)));
    }
}

void PolygonCollider::BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const
{
    AddPolygon(Mapped(m_listPoints, aMap), aPieces);
}

void EdgeCollider::Describe(TypeBuilder<EdgeCollider>& aType)
{
    aType.Base<Collider>()
        .Property("points", &EdgeCollider::GetPoints, &EdgeCollider::SetPoints)
        .Property("radius", &EdgeCollider::GetRadius, &EdgeCollider::SetRadius);
}

void EdgeCollider::BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const
{
    constexpr float kLeastRadius = 0.002F;
    // The line is open: three points make two bars, and fewer than two points make none.
    for (std::size_t i = 1; i < m_listPoints.size(); ++i) {
        AddBar(aMap.Point(m_listPoints[i - 1]), aMap.Point(m_listPoints[i]), std::max(m_fRadius, kLeastRadius),
               aPieces);
    }
}

void TileMapCollider::OnCreate()
{
    m_TileMap = GetComponent<TileMap>();
}

void TileMapCollider::BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const
{
    // Box2D takes no side shorter than 0.005.
    constexpr float kLeastCellArea = 0.001F;
    // Leads from cells to the target space: with cells of 0.5, the grid point (4, 2) lies at (2,
    // 1) before aMap. Without a tile map the area is 0, so the return below also guards the uses
    // of m_TileMap. Written as a negated comparison, it catches NaN as well.
    const Affine lGrid = aMap * Affine::Compose({}, 0, m_TileMap ? m_TileMap->GetCellSize() : Vec2(0));
    if (!(std::abs(lGrid.Determinant()) >= kLeastCellArea)) {
        return;
    }
    const auto lHeights = [this](int aColumn, int aRow) {
        const Tile* lTile = m_TileMap->GetTile(aColumn, aRow);
        return lTile ? Vec2(lTile->leftHeight, lTile->rightHeight) : Vec2(0);
    };
    for (std::vector<Vec2>& lOutline : TraceOutlines(m_TileMap->GetColumnCount(), m_TileMap->GetRowCount(), lHeights)) {
        if (lGrid.Determinant() < 0) {
            // A chain in Box2D stops things from one side, given by the order of its points. A
            // mirroring map turns that order round, so it is turned back to keep the solid side.
            std::reverse(lOutline.begin(), lOutline.end());
        }
        aPieces.push_back({Piece::Kind::Outline, Mapped(std::move(lOutline), lGrid)});
    }
}

std::uint32_t TileMapCollider::GetSourceRevision() const
{
    // Editing tiles changes no transform and no field of the collider, so this number is what
    // tells Refresh to rebuild.
    return m_TileMap ? m_TileMap->GetRevision() : 0;
}

} // namespace tumble
