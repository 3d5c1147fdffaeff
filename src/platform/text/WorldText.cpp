/*
 * Shows a text as a view in the world and reuses its layout until something that shapes it
 * changes. Bounds and drawing share both the layout and the matrix, so they agree on place and
 * size.
 */
#include "platform/text/WorldText.h"

#include "platform/graphics/Painter.h"
#include "platform/graphics/Sprite.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/text/TextPainter.h"

namespace tumble {

void WorldText::Describe(TypeBuilder<WorldText>& aType)
{
    aType.Base<View>()
        .Field("text", &WorldText::text)
        .Field("size", &WorldText::size)
        .Field("font", &WorldText::font)
        .Field("bold", &WorldText::bold)
        .Field("color", &WorldText::color)
        .Field("outline", &WorldText::outline)
        .Field("outlineColor", &WorldText::outlineColor);
}

const TextLayout& WorldText::LayOut() const
{
    const TextOptions lOptions{.style = {.family = font, .size = size, .bold = bold}};
    // The fields are public and can change without notice, so they are compared at each use. There
    // are no lines only before the first layout. Colour and outline do not move characters and
    // need no new one.
    if (m_Layout.lines.empty() || text != m_strLaidOut || lOptions != m_Options) {
        m_Layout = TextLayout::Of(text, lOptions);
        m_strLaidOut = text;
        m_Options = lOptions;
    }
    return m_Layout;
}

Affine WorldText::GetMatrix() const
{
    // The right-hand factor applies first: text units shrink to world units, then the object's own
    // matrix places them.
    return GetEntity().GetWorldMatrix() * Affine::Compose({}, 0, Vec2(1 / kReferenceUnitsPerWorldUnit));
}

Rect WorldText::GetBounds() const
{
    if (text.empty() || color.a <= 0) {
        return {};
    }
    // Half the size each way, as the text is centred, plus the outline on every side: 80 by 24
    // with an outline of 2 reaches 42 and 14.
    const Vec2 lReach = LayOut().size * 0.5F + outline;
    return GetMatrix().Bounds(Rect::Between(-lReach, lReach));
}

void WorldText::Draw(Painter& aPainter) const
{
    const Painter::Scope lScope(aPainter);
    aPainter.Transform(GetMatrix());
    // In an empty box, an alignment of one half puts the middle of the text on the origin.
    PaintText(aPainter, LayOut(), {}, {0.5F, 0.5F}, {color, outline, outlineColor});
}

} // namespace tumble
