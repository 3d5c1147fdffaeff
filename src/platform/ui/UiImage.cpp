/*
 * Paints a sprite or a plain colour over the rectangle that the placement gives. UiImage::Paint
 * picks the area and any mirroring, then hands over to PaintSliced, which cuts place and texture
 * at matching lines and draws up to nine pieces. The focus frame of UiOverlay goes through
 * PaintSliced as well, without a UiImage.
 */
#include "platform/ui/UiImage.h"

#include "platform/graphics/Painter.h"
#include "platform/graphics/Sprite.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiPlacement.h"
#include "platform/ui/UiRect.h"

namespace tumble {

namespace {

using Cuts = std::array<float, 4>;

// The ends of a length and the inner edges of its two borders, which shrink when they would overlap.
Cuts CutLength(float aStart, float aLength, float aFirst, float aSecond)
{
    // Borders of 30 and 10 in a length of 20 give a factor of 0.5: they take 15 and 5, and nothing
    // is left between them.
    const float lShrink = aFirst + aSecond > aLength ? aLength / (aFirst + aSecond) : 1;
    return {aStart, aStart + aFirst * lShrink, aStart + aLength - aSecond * lShrink, aStart + aLength};
}

// Centres the largest rectangle of aShape's proportions in the box. A 20 by 20 shape in a 100 by
// 50 box is scaled by 2.5, to 50 by 50. Both sides of aShape divide, so neither may be zero.
Rect FitInside(const Rect& aBox, Vec2 aShape)
{
    const Vec2 lHalf = aShape * std::min(aBox.w / aShape.x, aBox.h / aShape.y) * 0.5F;
    return Rect::Between(aBox.Center() - lHalf, aBox.Center() + lHalf);
}

} // namespace

void PaintSliced(Painter& aPainter, const Sprite& aSprite, const Rect& aPlace, const Color& aColor)
{
    const Sprite::Border& lBorder = aSprite.GetBorder();
    const Vec2 lSize = aSprite.GetReferenceSize();
    const Cuts lX = CutLength(aPlace.x, aPlace.w, lBorder.left, lBorder.right);
    const Cuts lY = CutLength(aPlace.y, aPlace.h, lBorder.bottom, lBorder.top);
    // The texture is cut at the full borders even where CutLength has shrunk them in the place, so
    // a cramped border is squeezed, not cropped.
    const Cuts lU{0, lBorder.left / lSize.x, 1 - lBorder.right / lSize.x, 1};
    // Rows climb from the bottom while v counts down from the top of the texture, so these cuts
    // run from 1 to 0.
    const Cuts lV{1, 1 - lBorder.bottom / lSize.y, lBorder.top / lSize.y, 0};
    for (std::size_t lRow = 0; lRow < 3; ++lRow) {
        for (std::size_t lColumn = 0; lColumn < 3; ++lColumn) {
            const Rect lPiece = Rect::Between({lX[lColumn], lY[lRow]}, {lX[lColumn + 1], lY[lRow + 1]});
            // Without a border the outer pieces are empty, and just the middle one is drawn.
            if (lPiece.w > 0 && lPiece.h > 0) {
                aPainter.DrawUpright(aSprite.GetTexture().get(), lPiece, aColor,
                                     Rect::Between({lU[lColumn], lV[lRow + 1]}, {lU[lColumn + 1], lV[lRow]}));
            }
        }
    }
}

void UiImage::Describe(TypeBuilder<UiImage>& aType)
{
    aType.Base<UiGraphic>()
        .Field("sprite", &UiImage::m_Sprite)
        .Field("keepShape", &UiImage::m_bKeepShape)
        .Field("flipX", &UiImage::m_bFlipX);
}

void UiImage::SizeToSprite()
{
    const Ref<UiRect> lRect = GetComponent<UiRect>();
    if (m_Sprite && lRect) {
        // The size is only added to a stretched length, so it is changed by the difference in
        // extent. With a stretch of 100 and a size of -20 the extent is 80; a sprite 50 wide makes
        // the size -50 and the extent 50.
        lRect->SetSize(lRect->GetSize() + m_Sprite->GetReferenceSize() - lRect->GetExtent());
    }
}

void UiImage::Paint(Painter& aPainter, const UiPlacement& aPlacement) const
{
    const Rect& lRect = aPlacement.rect;
    if (lRect.w <= 0 || lRect.h <= 0) {
        return;
    }
    if (!m_Sprite) {
        aPainter.DrawUpright(nullptr, lRect, GetColor());
        return;
    }
    if (m_bFlipX) {
        // Mirrors about the rectangle's own centre, not the pivot: with the centre at x = 10, a
        // point at 4 goes to 16.
        aPainter.Transform({.xAxis = {-1, 0}, .origin = {2 * lRect.Center().x, 0}});
    }
    PaintSliced(aPainter, *m_Sprite, m_bKeepShape ? FitInside(lRect, m_Sprite->GetSize()) : lRect, GetColor());
}

} // namespace tumble
