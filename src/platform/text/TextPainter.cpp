/*
 * Draws a finished layout character by character, with pictures made for the very size they have
 * in the window. PaintText walks the lines, GetLineStart places each one in the box, and
 * GlyphWriter converts between text units and window pixels, taking its pictures from the
 * GlyphCache that the world holds. Layouts count downward while drawing has y up; GetLineStart is
 * where the one becomes the other.
 */
#include "platform/text/TextPainter.h"

#include "platform/graphics/Painter.h"
#include "platform/graphics/Texture.h"
#include "platform/objects/World.h"
#include "platform/text/Fonts.h"

#include <map>

namespace tumble {

namespace {

constexpr float kLargestPixelSize = 400;

struct Glyph {
    // Null for a blank.
    AssetRef<Texture> picture;
    // In pixels from the pen.
    Rect place;
};

// The pictures of the characters drawn lately. Sizes are rounded to half pixels, so that a zoom makes few of them.
class GlyphCache : public System {
public:
    const Glyph& Get(const PlacedCharacter& aCharacter, float aScale, float aOutline)
    {
        const TextStyle& lStyle = aCharacter.style;
        // A size of 20 at scale 1.33 is 26.6 pixels, kept as 53 halves and rendered at 26.5.
        // Rendering from the rounded number makes the picture the same whichever request came
        // first.
        const int lHalfPixels = RoundToInt(2 * std::clamp(lStyle.size * aScale, 1.0F, kLargestPixelSize));
        const int lOutlineHalves = RoundToInt(2 * std::min(aOutline * aScale, kLargestPixelSize));
        // Colour is no part of the key, since the picture holds only coverage and is coloured when
        // drawn.
        const Key lKey{aCharacter.code, lHalfPixels, lOutlineHalves, lStyle.family, lStyle.bold, lStyle.italic};
        // A blank gets an entry too, so it is not rendered anew each time.
        const auto [lEntry, lIsNew] = m_Glyphs.try_emplace(lKey);
        if (lIsNew) {
            lEntry->second =
                MakeGlyph(Fonts::Render(aCharacter.code, lStyle, float(lHalfPixels) / 2, float(lOutlineHalves) / 2));
        }
        return lEntry->second;
    }

    void RunPhase(Phase aPhase) override
    {
        // The cache is emptied only between frames, because Get hands out references into the map.
        // Adding entries leaves those valid, clearing does not.
        if (aPhase == Phase::FrameEnd && m_Glyphs.size() > kCapacity) {
            m_Glyphs.clear();
        }
    }

private:
    using Key = std::tuple<char32_t, int, int, FontFamily, bool, bool>;
    static constexpr std::size_t kCapacity = 6000;

    static Glyph MakeGlyph(const GlyphBitmap& aBitmap)
    {
        if (aBitmap.coverage.empty()) {
            return {};
        }
        // The bitmap gives its top edge, but the rectangle starts at the bottom: a top of 14 and a
        // height of 18 give -4, which is below the baseline.
        return {
            Texture::FromCoverage(aBitmap.width, aBitmap.height, aBitmap.coverage),
            {float(aBitmap.left), float(aBitmap.top - aBitmap.height), float(aBitmap.width), float(aBitmap.height)}};
    }

    std::map<Key, Glyph> m_Glyphs;
};

// Draws characters so that each pixel of a glyph falls on one of the window.
class GlyphWriter {
public:
    // Takes the painter's transform as it is now, so a writer must not outlive a change to it. The
    // scale is the root of the area factor: doubling both axes gives 4 and so 2, and the absolute
    // value admits mirrored transforms.
    explicit GlyphWriter(Painter& aPainter)
        : m_Painter(aPainter),
          m_ToPixels(Affine::Compose({}, 0, Vec2(aPainter.GetPixelScale())) * aPainter.GetTransform()),
          m_FromPixels(m_ToPixels.Inverse()), m_fScale(std::sqrt(std::abs(m_ToPixels.Determinant())))
    {
    }

    void Write(const PlacedCharacter& aCharacter, Vec2 aPen, float aOutline, const Color& aColor) const
    {
        // Written as a negation so that NaN is turned away along with 0.
        if (!(m_fScale > 0)) {
            return;
        }
        const Glyph& lGlyph = World::Use<GlyphCache>().Get(aCharacter, m_fScale, aOutline);
        if (lGlyph.picture) {
            // The pen is rounded in pixels and mapped back: at scale 2, 10.3 becomes 20.6, then
            // 21, then 10.5. The picture's own offsets are whole pixels, so its edges fall on
            // pixels too.
            const Vec2 lPixel = m_ToPixels.Point(aPen);
            const Vec2 lPen = m_FromPixels.Point({std::round(lPixel.x), std::round(lPixel.y)});
            const Rect lPlace =
                Rect::Between(lPen + lGlyph.place.Min() / m_fScale, lPen + lGlyph.place.Max() / m_fScale);
            m_Painter.DrawUpright(lGlyph.picture.get(), lPlace, aColor);
        }
    }

private:
    Painter& m_Painter;
    Affine m_ToPixels;
    Affine m_FromPixels;
    float m_fScale;
};

// A colour tag replaces the colour but is still multiplied by the text's alpha, so that tagged
// characters fade with the rest.
Color GetFillColor(const TextStyle& aStyle, const Color& aTextColor)
{
    return aStyle.hasColor ? aStyle.color.WithAlpha(aStyle.color.a * aTextColor.a) : aTextColor;
}

} // namespace

Vec2 GetLineStart(const TextLayout& aText, const TextLine& aLine, const Rect& aBox, Vec2 aAlign)
{
    // The free height is shared out by aAlign.y. A text 40 high in a box of 100 at y 0, aligned at
    // 0.5, has its top at 70, and a baseline of 18.8 comes to 51.2. A text larger than its box
    // sticks out in the same proportions.
    const float lTop = aBox.y + aText.size.y + (aBox.h - aText.size.y) * aAlign.y;
    return {aBox.x + (aBox.w - aLine.width) * aAlign.x, lTop - aLine.baseline};
}

void PaintText(Painter& aPainter, const TextLayout& aText, const Rect& aBox, Vec2 aAlign, const TextInk& aInk)
{
    const GlyphWriter lWriter(aPainter);
    const Color lColor = aInk.color.WithAlpha(Clamp01(aInk.color.a));
    // The outline width also picks the ink: above 0 every character takes the outline colour, and
    // at 0 its own fill.
    const auto lWriteAll = [&](float aOutline) {
        const Color lOutlineColor = aInk.outlineColor.WithAlpha(aInk.outlineColor.a * lColor.a);
        for (const TextLine& lLine : aText.lines) {
            const Vec2 lStart = GetLineStart(aText, lLine, aBox, aAlign);
            for (const PlacedCharacter& lCharacter : lLine.characters) {
                lWriter.Write(lCharacter, lStart + Vec2(lCharacter.x, 0), aOutline,
                              aOutline > 0 ? lOutlineColor : GetFillColor(lCharacter.style, lColor));
            }
        }
    };
    // Both the outline and the tagged colours are multiplied by this alpha, so at 0 nothing could
    // show.
    if (lColor.a <= 0) {
        return;
    }
    // All outlines come first, so that none covers its neighbour's face.
    if (aInk.outline > 0) {
        lWriteAll(aInk.outline);
    }
    lWriteAll(0);
}

} // namespace tumble
