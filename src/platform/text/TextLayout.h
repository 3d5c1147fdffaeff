#pragma once

#include "platform/base/Math.h"

#include <string_view>
#include <vector>

namespace tumble {

enum class FontFamily { Sans, Serif };

// A size tag is held between them, and a text that is fitted to its rectangle shrinks from at most the largest
// down to at least the smallest.
constexpr float kSmallestTextSize = 1;
constexpr float kLargestTextSize = 300;

// How one character is drawn.
struct TextStyle {
    FontFamily family = FontFamily::Sans;
    float size = 20;
    bool bold = false;
    bool italic = false;
    // Set by a colour tag; other characters take the colour of the whole text.
    bool hasColor = false;
    Color color{};

    bool operator==(const TextStyle&) const = default;
};

struct TextOptions {
    TextStyle style{};
    bool rich = true;
    // Lines wrap at this width; at 0 they do not.
    float wrapWidth = 0;
    float lineSpacing = 1;

    bool operator==(const TextOptions&) const = default;
};

struct PlacedCharacter {
    char32_t code = 0;
    TextStyle style{};
    // From the start of its line.
    float x = 0;
    float advance = 0;
};

struct TextLine {
    std::vector<PlacedCharacter> characters{};
    // Without the blanks at its end.
    float width = 0;
    // Downward from the top of the text.
    float baseline = 0;
    float bottom = 0;
};

// A text set in lines. It is measured in the unit of its font size and does not depend on the window's resolution.
struct TextLayout {
    // Always at least one.
    std::vector<TextLine> lines{};
    Vec2 size{};
    // Whether a line ends between two Latin letters, because the word was too long for it.
    bool splitsWord = false;

    static TextLayout Of(std::string_view aText, const TextOptions& aOptions);
    // Drops the lines that end below aHeight, except the first.
    void Truncate(float aHeight);
};

} // namespace tumble
