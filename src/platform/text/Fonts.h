#pragma once

#include "platform/text/TextLayout.h"

#include <cstdint>

namespace tumble {

// The picture of one character: how much of each pixel it covers, in rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    // From the pen on the baseline to its top left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage{};
};

// The typefaces under "Fonts/", each opened on first use. A character that the serif face lacks is taken from the
// sans-serif one.
class Fonts {
public:
    // Whether the character can be drawn in every style.
    static bool Has(char32_t aCode);
    // How far the pen moves, in the unit of the style's size.
    static float Advance(char32_t aCode, const TextStyle& aStyle);
    // With aOutline above 0, it is the rim of that many pixels around the shape.
    static GlyphBitmap Render(char32_t aCode, const TextStyle& aStyle, float aPixelSize, float aOutline);
};

} // namespace tumble
