/*
 * Draws sprites straight from their SVG files onto one sheet for viewing, without using baked
 * output. RenderCells draws each sprite into a cell, LayOut gives the cells their places and makes
 * a surface of the size they need, and DrawCell then paints them one after another. Cell positions
 * mean nothing until LayOut has run.
 */
#include "ContactSheet.h"

#include "ArtFile.h"

#include <algorithm>
#include <stdexcept>

namespace tumble::bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 8;
constexpr int kLabelHeight = 14;
constexpr int kLetterWidth = 7;

struct Cell {
    Surface picture;
    std::string label;
    double pivotX = 0;
    double pivotY = 0;
    int x = 0;
    int y = 0;

    int PictureWidth() const { return cairo_image_surface_get_width(picture.get()); }
    int PictureHeight() const { return cairo_image_surface_get_height(picture.get()); }
    // The label's width is estimated from its length, not measured. A picture 40 wide with a label
    // of 10 letters takes 70 + 8 = 78 pixels.
    int Width() const { return std::max(PictureWidth(), static_cast<int>(label.size()) * kLetterWidth) + kGap; }
    int Height() const { return PictureHeight() + kLabelHeight + kGap; }
};

std::vector<Cell> RenderCells(const Path& aSource, const Path& aContent, double aZoom)
{
    std::vector<Cell> lCells;
    for (const Path& lFile : is_directory(aSource) ? FindFiles(aSource, ".svg") : std::vector{aSource}) {
        const ArtFile lArt(lFile, aContent);
        // aZoom takes the place of the sprite's own scale, and the pivot, kept in reference units,
        // is multiplied by it to match the picture.
        for (const ArtSprite& lSprite : lArt.GetSprites()) {
            lCells.push_back({lArt.Render(lSprite, aZoom), Path(lSprite.path).filename().string(),
                              lSprite.pivot[0] * aZoom, lSprite.pivot[1] * aZoom});
        }
    }
    return lCells;
}

// Places the cells in rows and answers a picture that holds them all.
Surface LayOut(std::vector<Cell>& aCells)
{
    int lX = kGap;
    int lY = kGap;
    int lWidth = kGap;
    int lHeight = kGap;
    for (Cell& lCell : aCells) {
        // A cell that is first in its row stays there even if it is too wide, so the sheet can
        // grow beyond kSheetWidth. Cells 700 wide land at x 8 and 708; the third would end at 2108
        // and starts a new row.
        if (lX > kGap && lX + lCell.Width() > kSheetWidth) {
            lX = kGap;
            // lHeight is the lowest edge of all cells so far, gap included, so a new row clears
            // the tallest cell above it.
            lY = lHeight;
        }
        lCell.x = lX;
        lCell.y = lY;
        lX += lCell.Width();
        lWidth = std::max(lWidth, lX);
        lHeight = std::max(lHeight, lY + lCell.Height());
    }
    return MakeSurface(lWidth, lHeight);
}

void DrawCell(cairo_t* aCanvas, const Cell& aCell)
{
    // The backdrop is darker than the sheet and shows how far the picture reaches, transparent
    // margins included. The pivot is drawn after the picture so that it stays visible.
    cairo_set_source_rgb(aCanvas, 0.62, 0.68, 0.70);
    cairo_rectangle(aCanvas, aCell.x, aCell.y, aCell.PictureWidth(), aCell.PictureHeight());
    cairo_fill(aCanvas);
    cairo_set_source_surface(aCanvas, aCell.picture.get(), aCell.x, aCell.y);
    cairo_paint(aCanvas);
    cairo_set_source_rgb(aCanvas, 1, 0, 1);
    // Half of the square's side is taken off to centre it on the pivot.
    cairo_rectangle(aCanvas, aCell.x + aCell.pivotX - 1.5, aCell.y + aCell.pivotY - 1.5, 3, 3);
    cairo_fill(aCanvas);
    cairo_set_source_rgb(aCanvas, 0, 0, 0);
    // Cairo places text by its baseline; the 2 pixels below leave room for letters that reach
    // under it.
    cairo_move_to(aCanvas, aCell.x, aCell.y + aCell.PictureHeight() + kLabelHeight - 2);
    cairo_show_text(aCanvas, aCell.label.c_str());
}

} // namespace

void WriteContactSheet(const Path& aSource, const Path& aContent, const Path& aPicture, double aZoom)
{
    std::vector<Cell> lCells = RenderCells(aSource, aContent, aZoom);
    const Surface lSheet = LayOut(lCells);
    const Canvas lCanvas = MakeCanvas(lSheet);
    cairo_set_source_rgb(lCanvas.get(), 0.72, 0.76, 0.77);
    cairo_paint(lCanvas.get());
    cairo_set_font_size(lCanvas.get(), 11);
    for (const Cell& lCell : lCells) {
        DrawCell(lCanvas.get(), lCell);
    }
    if (cairo_surface_write_to_png(lSheet.get(), aPicture.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(aPicture.string() + ": cannot be written");
    }
}

} // namespace tumble::bake
