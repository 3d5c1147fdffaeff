/*
 * Keeps a grid of characters, looks each one up in a legend of tiles and draws the sprites of the
 * cells near the view. The legend and rows come from the fields, and OnCreate checks them against
 * each other. Rows are stored from the top but counted from the bottom, so GetTile and SetTile
 * turn the index over. Cells hold symbols, not tiles, so a legend entry serves all its cells.
 */
#include "platform/graphics/TileMap.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Painter.h"
#include "platform/objects/TypeBuilder.h"

#include <glm/common.hpp>

namespace tumble {
namespace {

constexpr char kEmpty = '.';

Tile ReadTile(const Node::Entry& aEntry)
{
    const Node& lFields = aEntry.value;
    lFields.AllowKeys({"sprite", "flipX", "solid", "heights"});
    if (aEntry.key.size() != 1 || aEntry.key[0] == kEmpty || aEntry.key[0] == ' ') {
        lFields.Fail("a tile is named by one character other than a blank or a dot");
    }
    // The heights win over solid, which merely supplies their default: solid alone gives 1 and 1,
    // neither gives 0 and 0. Heights of 0 and 1 make a ramp that rises to the right.
    const Vec2 lHeights = ReadOr(lFields["heights"], Vec2(ReadOr(lFields["solid"], false) ? 1 : 0));
    return {aEntry.key[0], ReadAs<AssetRef<Sprite>>(lFields["sprite"]), ReadOr(lFields["flipX"], false),
            Clamp01(lHeights.x), Clamp01(lHeights.y)};
}

} // namespace

void TileMap::Describe(TypeBuilder<TileMap>& aType)
{
    aType.Base<View>()
        .Field("cellSize", &TileMap::m_vCellSize)
        .Field("legend", &TileMap::m_Legend)
        .Field("rows", &TileMap::m_listRows);
}

TileMap::Legend TileMap::Legend::FromNode(const Node& aMap)
{
    Legend lLegend;
    for (const Node::Entry& lEntry : aMap.Entries()) {
        lLegend.tiles.push_back(ReadTile(lEntry));
    }
    return lLegend;
}

void TileMap::OnCreate()
{
    // Blanks and dots are allowed in the rows although no tile can bear them, which is what makes
    // them empty cells.
    std::string lKnown{' ', kEmpty};
    for (const Tile& lTile : m_Legend.tiles) {
        lKnown += lTile.symbol;
    }
    for (const std::string& lRow : m_listRows) {
        if (const std::size_t lAt = lRow.find_first_not_of(lKnown); lAt != std::string::npos) {
            Fail(Format("the tile '{0}' of {1} is not in its legend", lRow.substr(lAt, 1), GetEntity().GetPath()));
        }
    }
}

int TileMap::GetColumnCount() const
{
    // Rows may differ in length; the longest sets the width.
    std::size_t lLongest = 0;
    for (const std::string& lRow : m_listRows) {
        lLongest = std::max(lLongest, lRow.size());
    }
    return int(lLongest);
}

const Tile* TileMap::GetTile(int aColumn, int aRow) const
{
    if (aRow < 0 || aRow >= GetRowCount() || aColumn < 0) {
        return nullptr;
    }
    // In a map of three rows, row 0 is the last string, at index 2.
    const std::string& lRow = m_listRows[GetRowCount() - 1 - aRow];
    // Past the end of a short row the cell counts as empty. ReadTile refuses the dot as a name, so
    // the search then finds nothing.
    const char lSymbol = aColumn < int(lRow.size()) ? lRow[aColumn] : kEmpty;
    const auto lTile = std::find_if(m_Legend.tiles.begin(), m_Legend.tiles.end(),
                                    [lSymbol](const Tile& aTile) { return aTile.symbol == lSymbol; });
    return lTile == m_Legend.tiles.end() ? nullptr : &*lTile;
}

void TileMap::SetTile(int aColumn, int aRow, int aTileNumber)
{
    if (aRow < 0 || aRow >= GetRowCount() || aColumn < 0 || aColumn >= GetColumnCount()) {
        return;
    }
    std::string& lRow = m_listRows[GetRowCount() - 1 - aRow];
    // A short row must be filled up before it is indexed: in a map five wide, "ab" becomes
    // "ab...". The check above keeps the map from growing.
    lRow.resize(GetColumnCount(), kEmpty);
    const bool lKnown = aTileNumber >= 0 && aTileNumber < int(m_Legend.tiles.size());
    lRow[aColumn] = lKnown ? m_Legend.tiles[aTileNumber].symbol : kEmpty;
    // Counts a write even when the cell already had that symbol.
    ++m_nRevision;
}

Vec2 TileMap::GetReach() const
{
    Vec2 lReach = m_vCellSize / 2.0F;
    for (const Tile& lTile : m_Legend.tiles) {
        if (lTile.sprite) {
            // Takes the larger overhang of both sides, so that a mirrored tile is covered too:
            // bounds from -0.2 to 0.6 reach 0.6. Half a cell is the least.
            lReach = glm::max(lReach, glm::max(-lTile.sprite->GetBounds().Min(), lTile.sprite->GetBounds().Max()));
        }
    }
    return lReach;
}

Rect TileMap::GetBounds() const
{
    const Vec2 lSize = m_vCellSize * Vec2(GetColumnCount(), GetRowCount());
    const Vec2 lOverhang = GetReach() - m_vCellSize / 2.0F;
    return GetEntity().GetWorldMatrix().Bounds(Rect::Between(-lOverhang, lSize + lOverhang));
}

void TileMap::Draw(Painter& aPainter) const
{
    aPainter.Transform(GetEntity().GetWorldMatrix());
    const Rect lVisible = aPainter.GetVisibleArea();
    // Widens the view by the reach, so that a sprite whose cell lies outside but which hangs into
    // view is still drawn. With cells of 0.5, a reach of 0.25 and a view from 2, the first column
    // is 3.
    const Vec2 lFirst = glm::max((lVisible.Min() - GetReach()) / m_vCellSize, Vec2(0));
    // This can be one past the last cell, for which GetTile returns null.
    const Vec2 lLast = glm::min((lVisible.Max() + GetReach()) / m_vCellSize, Vec2(GetColumnCount(), GetRowCount()));
    for (int lRow = TruncateToInt(lFirst.y); lRow <= TruncateToInt(lLast.y); ++lRow) {
        for (int lColumn = TruncateToInt(lFirst.x); lColumn <= TruncateToInt(lLast.x); ++lColumn) {
            const Tile* lTile = GetTile(lColumn, lRow);
            if (lTile && lTile->sprite) {
                const Vec2 lCenter = (Vec2(lColumn, lRow) + 0.5F) * m_vCellSize;
                const Vec2 lMirror(lTile->flipX ? -1 : 1, 1);
                const Rect lBounds = lTile->sprite->GetBounds();
                // With flipX, bounds from -0.2 to 0.6 run from 0.2 to -0.6 about the centre. The
                // swapped corners alone carry the mirroring.
                const Rect lPlace = Rect::Between(lCenter + lBounds.Min() * lMirror, lCenter + lBounds.Max() * lMirror);
                aPainter.DrawUpright(lTile->sprite->GetTexture().get(), lPlace, colors::kWhite, kWholeTexture,
                                     material.shading);
            }
        }
    }
}

} // namespace tumble
