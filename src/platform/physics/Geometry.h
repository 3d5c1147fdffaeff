#pragma once

#include "platform/physics/Piece.h"

#include <functional>

// Turns the shapes of colliders into pieces. A shape without an area gives none.
namespace tumble {

void AddCircle(Vec2 aCenter, float aRadius, std::vector<Piece>& aPieces);
// In either winding. One that is concave or has too many corners is cut into triangles.
void AddPolygon(std::vector<Vec2> aCorners, std::vector<Piece>& aPieces);
// A box of that half thickness from one point to the other.
void AddBar(Vec2 aFrom, Vec2 aTo, float aHalfThickness, std::vector<Piece>& aPieces);

// The heights, from 0 to 1, up to which a cell is solid at its left and right side. Both are 0 for an empty cell.
using CellHeights = std::function<Vec2(int aColumn, int aRow)>;

// The closed lines around the solid cells of a grid of unit squares, each with the solid side on its left.
std::vector<std::vector<Vec2>> TraceOutlines(int aColumns, int aRows, const CellHeights& aHeights);

} // namespace tumble
