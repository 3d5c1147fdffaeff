/*
 * Breaks a text into lines and gives each character its place, measured downward in the unit of
 * the font size. TextLayout::Of reads the characters with their advances, splits them into
 * paragraphs at line feeds, and has each paragraph cut to the wrap width and stacked line by line.
 * The layout's size doubles as the cursor: its y is the bottom of the last line, from which the
 * next is placed, so lines have to be added from top to bottom.
 */
#include "platform/text/TextLayout.h"

#include "platform/base/Strings.h"
#include "platform/text/Fonts.h"
#include "platform/text/RichText.h"

#include <span>

namespace tumble {

namespace {

// The room above and below the baseline, as shares of the font size. It is the same for all faces, so that
// mixed texts line up.
constexpr float kAscent = 0.94F;
constexpr float kDescent = 0.26F;
// Keeps a text in a box of its own measured size from wrapping over a rounding error.
constexpr float kSlack = 0.01F;

using Characters = std::span<const PlacedCharacter>;

std::vector<PlacedCharacter> ReadCharacters(std::string_view aText, const TextOptions& aOptions)
{
    std::vector<PlacedCharacter> lCharacters;
    if (aOptions.rich) {
        lCharacters = ParseRichText(aText, aOptions.style);
    } else {
        for (const char32_t lCode : DecodeUtf8(aText)) {
            lCharacters.push_back({lCode, aOptions.style});
        }
    }
    // Without this, the carriage return of a Windows line end would stay at the end of the line
    // and count towards its width.
    std::erase_if(lCharacters, [](const PlacedCharacter& aIt) { return aIt.code == U'\r'; });
    for (PlacedCharacter& lCharacter : lCharacters) {
        lCharacter.advance = Fonts::Advance(lCharacter.code, lCharacter.style);
    }
    return lCharacters;
}

// How many of a paragraph's characters go on its next line: at least one, and all blanks at the break.
std::size_t CountFitting(Characters aCharacters, float aWidth)
{
    // The count up to and including the last blank, or 0 while there is none to break at.
    std::size_t lAfterBlank = 0;
    float lPen = 0;
    for (std::size_t i = 0; i < aCharacters.size(); ++i) {
        lPen += aCharacters[i].advance;
        if (aCharacters[i].code == U' ') {
            // A blank never causes a break itself, so blanks that run past the width stay at the
            // end of their line.
            lAfterBlank = i + 1;
        } else if (aWidth > 0 && lPen > aWidth + kSlack && i > 0) {
            // With advances of 10 and a width of 45, "ab cde" passes the limit at 'd' and breaks
            // after the blank, giving 3. "abcde" has no blank and is cut before 'e', giving 4. The
            // first character is let through at any width, so that AddParagraph gets ahead in each
            // round.
            return lAfterBlank > 0 ? lAfterBlank : i;
        }
    }
    return aCharacters.size();
}

void AddLine(TextLayout& aLayout, Characters aCharacters, const TextOptions& aOptions)
{
    TextLine lLine{{aCharacters.begin(), aCharacters.end()}};
    // An empty line is as high as the base style. Otherwise the largest character decides, so a
    // line wholly in a small size is low.
    float lSize = aCharacters.empty() ? aOptions.style.size : 0;
    float lPen = 0;
    for (PlacedCharacter& lCharacter : lLine.characters) {
        lCharacter.x = lPen;
        lPen += lCharacter.advance;
        // The width moves on only at a character that is no blank; blanks at the start or in the
        // middle are thus counted, those at the end not.
        lLine.width = lCharacter.code == U' ' ? lLine.width : lPen;
        lSize = std::max(lSize, lCharacter.style.size);
    }
    // At size 20 and spacing 1.5, the first line has its baseline at 18.8 and its bottom at 24.
    // The second adds a gap of 12, for a baseline at 54.8 and a bottom at 60.
    const float lGap = aLayout.lines.empty() ? 0 : (aOptions.lineSpacing - 1) * (kAscent + kDescent) * lSize;
    lLine.baseline = aLayout.size.y + lGap + kAscent * lSize;
    lLine.bottom = lLine.baseline + kDescent * lSize;
    aLayout.size = {std::max(aLayout.size.x, lLine.width), lLine.bottom};
    aLayout.lines.push_back(std::move(lLine));
}

bool IsLatinLetter(const PlacedCharacter& aCharacter)
{
    return (aCharacter.code >= U'a' && aCharacter.code <= U'z') || (aCharacter.code >= U'A' && aCharacter.code <= U'Z');
}

void AddParagraph(TextLayout& aLayout, Characters aCharacters, const TextOptions& aOptions)
{
    // The body runs before the test, so an empty paragraph still makes one empty line.
    do {
        const std::size_t lCount = CountFitting(aCharacters, aOptions.wrapWidth);
        AddLine(aLayout, aCharacters.first(lCount), aOptions);
        if (lCount < aCharacters.size() && IsLatinLetter(aCharacters[lCount - 1]) &&
            IsLatinLetter(aCharacters[lCount])) {
            aLayout.splitsWord = true;
        }
        aCharacters = aCharacters.subspan(lCount);
    } while (!aCharacters.empty());
}

} // namespace

TextLayout TextLayout::Of(std::string_view aText, const TextOptions& aOptions)
{
    const std::vector<PlacedCharacter> lCharacters = ReadCharacters(aText, aOptions);
    TextLayout lLayout;
    std::size_t lStart = 0;
    // Runs one past the last character to close the final paragraph. An empty text thus gets one
    // line, and a text that ends in a line feed gets an empty last one.
    for (std::size_t i = 0; i <= lCharacters.size(); ++i) {
        if (i == lCharacters.size() || lCharacters[i].code == U'\n') {
            AddParagraph(lLayout, Characters(lCharacters).subspan(lStart, i - lStart), aOptions);
            lStart = i + 1;
        }
    }
    return lLayout;
}

// Needs a layout with at least one line, as Of makes it. The width and splitsWord keep the values
// of the full text.
void TextLayout::Truncate(float aHeight)
{
    while (lines.size() > 1 && lines.back().bottom > aHeight + kSlack) {
        lines.pop_back();
    }
    size.y = lines.back().bottom;
}

} // namespace tumble
