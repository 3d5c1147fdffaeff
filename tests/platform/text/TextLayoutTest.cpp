/*
 * Checks where text is broken into lines and how markup becomes styles, first on exact cases and
 * then on thousands of mangled samples. Wrap widths for words are measured by WidthOf through the
 * layout itself, so the expected breaks do not hang on pixel numbers. LinesOf turns the placed
 * characters of each line back into UTF-8, to be compared with plain strings.
 */
#include "platform/text/TextLayout.h"

#include "platform/base/Strings.h"
#include "platform/text/RichText.h"
#include "support/Mutation.h"
#include "support/WorldTest.h"

namespace tumble {
namespace {

using TextLayoutTest = WorldTest;

std::vector<std::string> LinesOf(std::string_view aText, float aWidth)
{
    std::vector<std::string> lLines;
    for (const TextLine& lLine : TextLayout::Of(aText, {.wrapWidth = aWidth}).lines) {
        std::u32string lText;
        for (const PlacedCharacter& lCharacter : lLine.characters) {
            lText += lCharacter.code;
        }
        lLines.push_back(EncodeUtf8(lText));
    }
    return lLines;
}

float WidthOf(std::string_view aText)
{
    return TextLayout::Of(aText, {}).size.x;
}

TEST_F(TextLayoutTest, WrapsAtBlanksAndOtherwiseAtAnyCharacter)
{
    using Lines = std::vector<std::string>;
    // There is room for a part of "three", yet the break goes back to the last blank, which stays
    // on the line it ends.
    EXPECT_EQ(LinesOf("one two three", WidthOf("one two th")), (Lines{"one two ", "three"}));
    // The blank after "two" does not fit this width and still stays on the first line.
    EXPECT_EQ(LinesOf("one two three", WidthOf("one two")), (Lines{"one two ", "three"}));
    // A no-break space is no place to wrap, so the text breaks inside the word instead.
    EXPECT_EQ(LinesOf("one\u00a0two", WidthOf("one tw")), (Lines{"one\u00a0tw", "o"}));
    EXPECT_EQ(LinesOf("데굴데굴 환생록", WidthOf("데굴데")), (Lines{"데굴데", "굴 ", "환생록"}));
    // A width of 0 sets no limit, and a newline at the end opens one more, empty line.
    EXPECT_EQ(LinesOf("a\n\nb\n", 0), (Lines{"a", "", "b", ""}));
    // Even a line too narrow for any character takes one, or the layout could never get to the
    // end.
    EXPECT_EQ(LinesOf("ab", 1), (Lines{"a", "b"}));
    EXPECT_TRUE(TextLayout::Of("one three", {.wrapWidth = WidthOf("thre")}).splitsWord);
    EXPECT_FALSE(TextLayout::Of("one three", {.wrapWidth = WidthOf("three")}).splitsWord);
}

TEST_F(TextLayoutTest, TagsStyleWhatTheyEnclose)
{
    // The tags overlap instead of nesting: each closing tag ends its own kind, so c loses the bold
    // but keeps the colour opened inside it.
    const auto lText = ParseRichText("<b>a<color=#ff000080>b</b><size=30>c</color><i>d", {});
    ASSERT_EQ(lText.size(), 4U);
    EXPECT_TRUE(lText[0].style.bold && !lText[0].style.hasColor);
    EXPECT_TRUE(lText[1].style.bold && lText[1].style.color == Color::FromBytes(255, 0, 0, 128));
    EXPECT_TRUE(!lText[2].style.bold && lText[2].style.hasColor && lText[2].style.size == 30);
    EXPECT_TRUE(lText[3].style.italic && !lText[3].style.hasColor);
    EXPECT_EQ(TextLayout::Of("a<size=40>b", {}).size.y, 2 * TextLayout::Of("ab", {}).size.y);
}

TEST_F(TextLayoutTest, BrokenMarkupIsShownAsWritten)
{
    for (const char* lText : {"1 < 2 > 0", "</b>x", "<color=nonsense>x", "<size=>x", "<b", "<>", "<color=#12>"}) {
        EXPECT_EQ(StripRichText(lText), lText);
    }
    // The first bracket begins no tag and is shown, while the tag right after it still counts.
    EXPECT_EQ(StripRichText("<<b>x"), "<x");
    EXPECT_EQ(LinesOf("a\xff", 0).front(), "a\ufffd");
}

TEST_F(TextLayoutTest, MangledMarkupIsSetWithoutLosingACharacter)
{
    const std::string lSample = "<b>one <color=#ff000080>데굴</b> <size=30>two\n</color><i>three</size> <color=red>x";
    for (int i = 0; i < 3000; ++i) {
        // The pieces put in can break a tag, give a size that is no usable number, or leave bytes
        // that are not UTF-8.
        const std::string lText =
            Mutate(lSample, {"<", ">", "</", "=", "#", "\"", "nan", "e99", "-", "<size=0>", "\xf4\x90"});
        const auto lWidth = float(Random::Range(0, 200));
        const Vec2 lSize = TextLayout::Of(lText, {.wrapWidth = lWidth}).size;
        ASSERT_TRUE(std::isfinite(lSize.x) && std::isfinite(lSize.y) && lSize.y > 0) << lText;
        // Line ends are taken out of the expected text, since LinesOf gives them back as separate
        // lines and not as characters.
        ASSERT_EQ(Join(LinesOf(lText, lWidth), ""), ReplaceAll(ReplaceAll(StripRichText(lText), "\n", ""), "\r", ""))
            << lText;
    }
}

} // namespace
} // namespace tumble
