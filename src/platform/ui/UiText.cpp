/*
 * Sets a text in lines for its rectangle, and measures and paints it. Painting, measuring and the
 * caret share LayOut, which keeps one layout together with the key it was made from. Setters just
 * store values; the next LayOut sees the difference in the key. Colours and the outline are not in
 * the key, so changing them costs no new layout.
 */
#include "platform/ui/UiText.h"

#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/text/RichText.h"
#include "platform/text/TextPainter.h"
#include "platform/ui/UiPlacement.h"

namespace tumble {

namespace {

constexpr float kCaretWidth = 2;

bool Fits(const TextLayout& aLayout, Vec2 aRoom)
{
    constexpr float kTolerance = 0.5F;
    // The tolerance absorbs small rounding differences. A split word counts as not fitting even
    // when the size is right, so that best fit tries a smaller font first.
    return !aLayout.splitsWord && aLayout.size.x <= aRoom.x + kTolerance && aLayout.size.y <= aRoom.y + kTolerance;
}

} // namespace

void UiText::Describe(TypeBuilder<UiText>& aType)
{
    aType.Base<UiGraphic>()
        .Field("text", &UiText::m_strText)
        .Field("size", &UiText::m_fSize)
        .Field("font", &UiText::m_eFamily)
        .Field("bold", &UiText::m_bBold)
        .Field("align", &UiText::m_Align)
        .Field("rich", &UiText::m_bRich)
        .Field("wrap", &UiText::m_bWrap)
        .Field("truncate", &UiText::m_bTruncate)
        .Field("bestFit", &UiText::m_bBestFit)
        .Field("minSize", &UiText::m_fMinSize)
        .Field("lineSpacing", &UiText::m_fLineSpacing)
        .Field("outline", &UiText::m_fOutline)
        .Field("outlineColor", &UiText::m_OutlineColor);
}

std::string UiText::GetPlainText() const
{
    // No-break spaces are replaced whether or not the text is rich; tags are stripped only if it
    // is.
    return ReplaceAll(m_bRich ? StripRichText(m_strText) : m_strText, "\u00a0", " ");
}

const TextLayout& UiText::LayOut(Vec2 aRoom) const
{
    TextOptions lOptions{.style = {.family = m_eFamily, .size = m_fSize, .bold = m_bBold},
                         .rich = m_bRich,
                         .wrapWidth = m_bWrap ? aRoom.x : 0,
                         .lineSpacing = m_fLineSpacing};
    // The key holds the size that was asked for, not the one best fit ends at. Otherwise a
    // shrunken text would never match its key and would be laid out again on each call.
    LayoutKey lKey{m_strText, lOptions, aRoom, m_bBestFit};
    if (!m_Layout.lines.empty() && lKey == m_LayoutKey) {
        return m_Layout;
    }
    m_Layout = TextLayout::Of(m_strText, lOptions);
    // Both ends are held, so that a text that never fits is tried at no more sizes than lie between them: from a
    // size so large that taking 1 away leaves it as it was, it would never get smaller, and a least size of any
    // content file's choosing could lie a thousand million tries below.
    const float lLeast = std::max(kSmallestTextSize, std::min(m_fMinSize, kLargestTextSize));
    // From a size of 20 with a least size of 16, the sizes tried are 20, 19, 18, 17 and 16. The
    // last step lands exactly on the least size, where the loop ends whether the text fits or not.
    while (m_bBestFit && lOptions.style.size > lLeast && !Fits(m_Layout, aRoom)) {
        lOptions.style.size = std::max(lLeast, std::min(lOptions.style.size, kLargestTextSize) - 1);
        m_Layout = TextLayout::Of(m_strText, lOptions);
    }
    m_LayoutKey = std::move(lKey);
    // The reference is to the kept layout, so a later call with another room or changed text
    // overwrites what it shows.
    return m_Layout;
}

float UiText::GetPreferredHeight() const
{
    // With best fit on, this is the height at the shrunken size.
    return LayOut(UiPlacement::Of(GetEntity()).rect.Size()).size.y;
}

std::size_t UiText::GetLineCount() const
{
    return LayOut(UiPlacement::Of(GetEntity()).rect.Size()).lines.size();
}

bool UiText::IsClipped() const
{
    const Vec2 lRoom = UiPlacement::Of(GetEntity()).rect.Size();
    return !Fits(LayOut(lRoom), lRoom);
}

Rect UiText::GetCaretRect() const
{
    const Rect lBox = UiPlacement::Of(GetEntity()).rect;
    const TextLayout& lLayout = LayOut(lBox.Size());
    // Needs a layout with at least one line.
    const TextLine& lLine = lLayout.lines.back();
    const Vec2 lStart = GetLineStart(lLayout, lLine, lBox, m_Align.Middle());
    // On a line without characters the caret stands at the line's start.
    const float lEnd = lLine.characters.empty() ? 0 : lLine.characters.back().x + lLine.characters.back().advance;
    // The caret's foot is the line's bottom, which lies below the baseline, and its height is the
    // average line: three lines of 72 in all give 24.
    return {lStart.x + lEnd, lStart.y - (lLine.bottom - lLine.baseline), kCaretWidth,
            lLayout.size.y / float(lLayout.lines.size())};
}

void UiText::Paint(Painter& aPainter, const UiPlacement& aPlacement) const
{
    const Rect& lBox = aPlacement.rect;
    const TextInk lInk{GetColor(), m_fOutline, m_OutlineColor};
    const TextLayout& lLayout = LayOut(lBox.Size());
    if (m_bTruncate && lLayout.size.y > lBox.h) {
        // Shortens a copy. Cutting the kept layout would leave its key matching, and IsClipped and
        // GetPreferredHeight would then measure the shortened text.
        TextLayout lShortened = lLayout;
        lShortened.Truncate(lBox.h);
        PaintText(aPainter, lShortened, lBox, m_Align.Middle(), lInk);
    } else {
        PaintText(aPainter, lLayout, lBox, m_Align.Middle(), lInk);
    }
}

} // namespace tumble
