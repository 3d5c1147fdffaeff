/*
 * Steps the story parser by hand, without a story box, and reads the page after each step. Exact
 * pages are compared for short texts, random runs of whole tags must never show as text, and the
 * last test follows a character that is moved to the next page.
 */
#include "ui/story/StoryMarkup.h"

#include "platform/base/Random.h"
#include "platform/text/RichText.h"

#include <gtest/gtest.h>

namespace tumble {
namespace {

// The page after each step, with a bar where it waits for a key.
std::string Type(std::string_view aText)
{
    StoryMarkup lMarkup(aText, "");
    std::string lPages;
    while (!lMarkup.IsAtEnd()) {
        // Cleared before each step, so that IsBreak speaks of this step alone. "a[p]가[b]" thus
        // gives "a", a bar, "a가" and a bar.
        lMarkup.ClearBreak();
        lMarkup.ParsingTalkingCharacters();
        lPages += lMarkup.IsBreak() ? "| " : lMarkup.GetPageText() + " ";
    }
    return lPages;
}

TEST(StoryMarkup, ThePageIsBalancedAfterEveryStep)
{
    // Open tags are closed on every page, even half-way through. A space becomes a no-break space,
    // a stray closing tag is dropped, and a tag cut off by the end of the text adds nothing.
    const std::pair<const char*, const char*> lCases[] = {
        {"a[p]가[b]", "a | a가 | "},
        {"a b", "a a\u00a0 a\u00a0b "},
        {"<color=red>a</color>[p]b", "<color=red>a</color> | <color=red>a</color>b "},
        {"<b>x<i>y</i>z</b>", "<b>x</b> <b>x<i>y</i></b> <b>x<i>y</i>z</b> <b>x<i>y</i>z</b> "},
        {"<b>a[n]b", "<b>a</b> <b>a\n</b> <b>a\nb</b> "},
        {"<b><b>a</b>b", "<b><b>a</b></b> <b><b>a</b></b>b "},
        {"</i>a[x]b", "a a] a]b "},
        {"a<colo", "a a "},
        {"a[n", "a a "},
    };
    for (const auto& [lText, lPages] : lCases) {
        EXPECT_EQ(Type(lText), lPages) << lText;
    }
}

TEST(StoryMarkup, SoundTagsInAnyOrderNeverShowAsText)
{
    const std::vector<std::string> lPieces{"<b>", "</b>", "<i>", "</i>", "<color=red>", "<color=blue>", "</color>",
                                           "[p]", "[n]",  "a",   " "};
    for (int i = 0; i < 2000; ++i) {
        std::string lText;
        while (lText.size() < 80) {
            lText += lPieces[std::size_t(Random::Range(0, int(lPieces.size())))];
        }
        StoryMarkup lMarkup(lText, "");
        while (!lMarkup.IsAtEnd()) {
            lMarkup.ParsingTalkingCharacters();
            if (Random::Range(0, 6) == 0) {
                // About one step in six acts out an overflow: the last step is taken back, then
                // the page is turned.
                lMarkup.TakeBack();
                lMarkup.TurnPage();
            }
            ASSERT_EQ(StripRichText(lMarkup.GetPageText()).find_first_of("<>[]"), std::string::npos) << lText;
        }
    }
}

TEST(StoryMarkup, WhatOverflowsOpensTheNextPageInItsColour)
{
    StoryMarkup lMarkup("a<color=red>>b", "Name\n");
    lMarkup.ParsingTalkingCharacters();
    lMarkup.ParsingTalkingCharacters();
    lMarkup.TakeBack();
    // Taking back the > leaves its colour open and empty. The next page repeats the colour but not
    // the name.
    EXPECT_EQ(lMarkup.GetPageText(), "Name\na<color=red></color>");
    lMarkup.TurnPage();
    lMarkup.ParsingTalkingCharacters();
    EXPECT_EQ(lMarkup.GetPageText(), "<color=red>></color>");
}

} // namespace
} // namespace tumble
