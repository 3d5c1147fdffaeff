#pragma once

#include "platform/graphics/View.h"
#include "platform/text/TextLayout.h"

namespace tumble {

// Rich text in the world, centred on its object. It does not wrap.
class WorldText : public View {
public:
    static void Describe(TypeBuilder<WorldText>& aType);

    Rect GetBounds() const override;
    void Draw(Painter& aPainter) const override;

    std::string text;
    // Both in hundredths of a world unit.
    float size = 15;
    float outline = 0;
    FontFamily font = FontFamily::Sans;
    bool bold = false;
    Color color;
    Color outlineColor = colors::kBlack;

private:
    const TextLayout& LayOut() const;
    Affine GetMatrix() const;

    mutable std::string m_strLaidOut;
    mutable TextOptions m_Options;
    mutable TextLayout m_Layout;
};

} // namespace tumble
