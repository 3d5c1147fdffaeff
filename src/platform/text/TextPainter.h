#pragma once

#include "platform/text/TextLayout.h"

namespace tumble {

class Painter;

struct TextInk {
    Color color{};
    // In the text's own unit.
    float outline = 0;
    Color outlineColor = colors::kBlack;
};

// Draws a text in coordinates with y up, sharp at whatever size it comes out in the window. aAlign places it in
// aBox, and each line in its width, as fractions from the bottom left.
void PaintText(Painter& aPainter, const TextLayout& aText, const Rect& aBox, Vec2 aAlign, const TextInk& aInk);

// Where the first character of a line stands on its baseline, for the same box and alignment.
Vec2 GetLineStart(const TextLayout& aText, const TextLine& aLine, const Rect& aBox, Vec2 aAlign);

} // namespace tumble
