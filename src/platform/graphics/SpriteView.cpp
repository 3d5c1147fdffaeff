/*
 * Draws a sprite as an outline, as one plain picture, or as a picture repeated over an area. Draw
 * sets the matrix first and then picks the way, and the helpers work in the units that matrix maps
 * from. Bounds and drawing share GetMatrix and GetArea, so they agree on where the picture is.
 */
#include "platform/graphics/SpriteView.h"

#include "platform/graphics/Painter.h"
#include "platform/objects/TypeBuilder.h"

#include <glm/common.hpp>

namespace tumble {
namespace {

// The stretch of one repetition of a picture that lies within an area, along one axis.
struct Stretch {
    float from = 0;
    float to = 0;
    // Where it begins in the picture, as a fraction.
    float start = 0;
};

// Cuts aFrom..aTo at the seams of pictures of length aLength, one of which begins at aSeam.
std::vector<Stretch> CutAtSeams(float aFrom, float aTo, float aSeam, float aLength)
{
    constexpr int kMostStretches = 1024;
    std::vector<Stretch> lStretches;
    // The last seam at or before aFrom. With aFrom 2.5, aSeam 0 and aLength 1 it is 2, and the
    // first stretch runs from 2.5 with a start of 0.5.
    const float lFirst = aSeam + std::floor((aFrom - aSeam) / aLength) * aLength;
    for (int i = 0; i < kMostStretches && lFirst + float(i) * aLength < aTo; ++i) {
        const float lBegin = lFirst + float(i) * aLength;
        const float lFrom = std::max(lBegin, aFrom);
        // The end is worked out by the same formula as the next beginning, so neighbours meet
        // without a gap.
        lStretches.push_back({lFrom, std::min(lFirst + float(i + 1) * aLength, aTo), (lFrom - lBegin) / aLength});
    }
    return lStretches;
}

} // namespace

void SpriteView::Describe(TypeBuilder<SpriteView>& aType)
{
    aType.Base<View>()
        .Field("sprite", &SpriteView::sprite)
        .Field("color", &SpriteView::color)
        .Field("colorStrength", &SpriteView::colorStrength)
        .Field("flipX", &SpriteView::flipX)
        .Field("flipY", &SpriteView::flipY)
        .Field("size", &SpriteView::size);
}

Color SpriteView::GetDye() const
{
    if (colorStrength == Vec3(1)) {
        return color;
    }
    // A channel is first pulled toward the grey by the square of the strength, then its distance
    // from 1 is scaled by the strength. Pure red at strength 0.5 has grey 1/3: red is dulled to
    // 0.5 and gives 0.75, green to 0.25 and gives 0.625. Above 1 the logarithm slows the rise.
    const auto lWeaken = [lGrey = (color.r + color.g + color.b) / 3](float aChannel, float aStrength) {
        const float lDulled = std::max(Lerp(lGrey, aChannel, aStrength * aStrength), 0.0F);
        return 1 + aStrength * (lDulled > 1 ? std::log(lDulled) / 2 : lDulled - 1);
    };
    return {lWeaken(color.r, colorStrength.x), lWeaken(color.g, colorStrength.y), lWeaken(color.b, colorStrength.z),
            color.a};
}

Affine SpriteView::GetMatrix() const
{
    Affine lMatrix = GetEntity().GetWorldMatrix();
    lMatrix.xAxis *= flipX ? -1 : 1;
    lMatrix.yAxis *= flipY ? -1 : 1;
    return lMatrix;
}

Rect SpriteView::GetArea() const
{
    // Each side falls back by itself: a size of (3, 0) on a sprite of 1 by 2 gives 3 by 2. The
    // sprite must be set.
    const Vec2 lSize(size.x > 0 ? size.x : sprite->GetSize().x, size.y > 0 ? size.y : sprite->GetSize().y);
    return Rect::Between(-sprite->GetPivot() * lSize, (1.0F - sprite->GetPivot()) * lSize);
}

Rect SpriteView::GetBounds() const
{
    return sprite ? GetMatrix().Bounds(GetArea()) : Rect{};
}

void SpriteView::Draw(Painter& aPainter) const
{
    if (!sprite || color.a <= 0) {
        return;
    }
    aPainter.Transform(GetMatrix());
    // An outline is stretched once over the whole area, even when a size is set, and takes the
    // colour without colorStrength.
    if (material.shading == Shading::OUTLINE) {
        aPainter.DrawUpright(&GetOutline(), GetArea(), color * material.outlineColor);
    } else if (size == Vec2(0) && material.textureOffset == Vec2(0)) {
        aPainter.DrawUpright(sprite->GetTexture().get(), GetArea(), GetDye(), kWholeTexture, material.shading);
    } else {
        DrawRepeated(aPainter);
    }
}

void SpriteView::DrawRepeated(Painter& aPainter) const
{
    const Rect lArea = GetArea();
    const Rect lVisible = aPainter.GetVisibleArea();
    const Vec2 lFrom = glm::max(lArea.Min(), lVisible.Min());
    const Vec2 lTo = glm::min(lArea.Max(), lVisible.Max());
    const Vec2 lTile = sprite->GetSize();
    // An offset of 0.25 on a tile 2 wide puts the seam 0.5 before the area's edge. Whole offsets
    // change nothing, and -0.25 acts as 0.75.
    const Vec2 lSeam = lArea.Min() - glm::fract(material.textureOffset) * lTile;
    const std::vector<Stretch> lColumns = CutAtSeams(lFrom.x, lTo.x, lSeam.x, lTile.x);
    for (const Stretch& lRow : CutAtSeams(lFrom.y, lTo.y, lSeam.y, lTile.y)) {
        for (const Stretch& lColumn : lColumns) {
            const Rect lPlace = Rect::Between({lColumn.from, lRow.from}, {lColumn.to, lRow.to});
            const Vec2 lShare = lPlace.Size() / lTile;
            // Places have y up but the picture's rows run from the top, so y is turned over: a
            // start of 0 and a share of 0.25 take the part from 0.75 down to 1.
            const Rect lPart{lColumn.start, 1 - lRow.start - lShare.y, lShare.x, lShare.y};
            // Where area and view do not meet, a stretch can end before it begins.
            if (lPlace.w > 0 && lPlace.h > 0) {
                aPainter.DrawUpright(sprite->GetTexture().get(), lPlace, GetDye(), lPart, material.shading);
            }
        }
    }
}

const Texture& SpriteView::GetOutline() const
{
    const AssetRef<Texture>& lSource = sprite->GetTexture();
    // The revision belongs to the key because the pixels can change while the texture stays the
    // same object.
    const std::array<std::int64_t, 3> lSettings{lSource->GetRevision(), material.outlineSize, material.outlineBlur};
    if (!m_Outline || m_Outline->source != lSource || m_Outline->settings != lSettings) {
        m_Outline = std::make_unique<Outline>(
            Outline{lSource, lSettings, lSource->Outlined(material.outlineSize, material.outlineBlur)});
    }
    return *m_Outline->picture;
}

} // namespace tumble
