#pragma once

#include "platform/text/TextLayout.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"

namespace tumble {

// Rich text in its object's rectangle. It is set in lines again only when something about it has changed.
class UiText : public UiGraphic {
public:
    static void Describe(TypeBuilder<UiText>& aType);

    const std::string& GetText() const { return m_strText; }
    void SetText(std::string_view aText) { m_strText = aText; }
    // As it reads, without tags and with plain blanks.
    std::string GetPlainText() const;

    float GetFontSize() const { return m_fSize; }
    void SetFontSize(float aSize) { m_fSize = aSize; }
    void SetRich(bool aRich) { m_bRich = aRich; }
    void SetWrap(bool aWrap) { m_bWrap = aWrap; }
    // Lines that end below the rectangle are not drawn.
    void SetTruncate(bool aTruncate) { m_bTruncate = aTruncate; }
    // The font shrinks, down to its least size, until the text fits.
    void SetBestFit(bool aBestFit) { m_bBestFit = aBestFit; }
    // The outline also takes the text's own alpha.
    const Color& GetOutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(const Color& aColor) { m_OutlineColor = aColor; }

    // What the whole text needs at the rectangle's width.
    float GetPreferredHeight() const;
    std::size_t GetLineCount() const;
    // Whether it reaches beyond its rectangle, or has had to split a word to stay within it.
    bool IsClipped() const;
    // A thin rectangle behind the last character, in the object's own units.
    Rect GetCaretRect() const;

    void Paint(Painter& aPainter, const UiPlacement& aPlacement) const override;

private:
    struct LayoutKey {
        std::string text{};
        TextOptions options{};
        Vec2 room{};
        bool bestFit = false;
        bool operator==(const LayoutKey&) const = default;
    };

    const TextLayout& LayOut(Vec2 aRoom) const;

    std::string m_strText;
    float m_fSize = 20;
    FontFamily m_eFamily = FontFamily::Sans;
    bool m_bBold = false;
    UiAnchor m_Align;
    bool m_bRich = true;
    bool m_bWrap = true;
    bool m_bTruncate = false;
    bool m_bBestFit = false;
    float m_fMinSize = 16;
    float m_fLineSpacing = 1;
    float m_fOutline = 0;
    Color m_OutlineColor = colors::kBlack;

    mutable LayoutKey m_LayoutKey;
    mutable TextLayout m_Layout;
};

} // namespace tumble
