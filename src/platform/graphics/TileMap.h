#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/graphics/View.h"

namespace tumble {

// A kind of cell. It is solid up to the straight line between two fractions of the cell's height.
struct Tile {
    bool IsSolid() const { return leftHeight > 0 || rightHeight > 0; }

    char symbol = ' ';
    AssetRef<Sprite> sprite;
    bool flipX = false;
    float leftHeight = 0;
    float rightHeight = 0;
};

// A grid of tiles. Its object stands at its bottom left corner, where column 0 and row 0 are.
class TileMap : public View {
public:
    static void Describe(TypeBuilder<TileMap>& aType);

    TileMap() : View(Shading::LIT) {}

    Vec2 GetCellSize() const { return m_vCellSize; }
    int GetColumnCount() const;
    int GetRowCount() const { return int(m_listRows.size()); }
    // Null for an empty cell, and outside the map.
    const Tile* GetTile(int aColumn, int aRow) const;
    // By the tile's place in the legend; any other number empties the cell. Outside the map nothing happens.
    void SetTile(int aColumn, int aRow, int aTileNumber);
    // Rises whenever a cell changes.
    std::uint32_t GetRevision() const { return m_nRevision; }

    Rect GetBounds() const override;
    void Draw(Painter& aPainter) const override;

private:
    struct Legend {
        static Legend FromNode(const Node& aMap);
        std::vector<Tile> tiles;
    };

    void OnCreate() override;
    // How far a tile's sprite may reach from the centre of its cell.
    Vec2 GetReach() const;

    Vec2 m_vCellSize{0.5F, 0.5F};
    Legend m_Legend;
    // The top row first, as in the file.
    std::vector<std::string> m_listRows;
    std::uint32_t m_nRevision = 0;
};

} // namespace tumble
