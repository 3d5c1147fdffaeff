#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumble {

// Reads a story's text one character at a time and builds the page that shows it. "[p]" and "[b]" wait for a key,
// "[n]" breaks the line, and rich-text tags are put in whole, so that the page is balanced after every step.
class StoryMarkup {
public:
    StoryMarkup() = default;
    // aHeader opens the first page only. Blanks become no-break spaces, so that lines wrap at any character and
    // the one that overflows a page is alone on its line.
    StoryMarkup(std::string_view aText, std::string_view aHeader);

    // Reads any tags, and then one character or command.
    void ParsingTalkingCharacters();
    // Takes what the last step showed off the page again. A character is read once more on the next page.
    void TakeBack();
    // Starts an empty page, within the tags that are still open.
    void TurnPage();
    void ClearBreak() { mIsBreak = false; }

    std::string GetPageText() const { return m_strPage + mRichTextTagStringPostFix; }
    // Whether the last step met a wait.
    bool IsBreak() const { return mIsBreak; }
    bool IsAtEnd() const { return mCurrentIndex >= mTextSource.size(); }

private:
    // From the present character to the next aEnd. Without one, the source is over and the answer empty.
    std::string ReadUpTo(char32_t aEnd);
    void CheckRichTextParser();
    void RichTextTagParser(const std::string& aTag);
    void CheckCommandParser();
    void CommandTagParser() { mCommand = ReadUpTo(U']'); }
    void SetResultText();

    std::u32string mTextSource;
    std::size_t mCurrentIndex = 0;
    bool mIsBreak = false;
    // The command that this step read, if any.
    std::string mCommand;
    // The tags that are still open: their openers, outermost first, and their closers, innermost first.
    std::vector<std::string> mRichTextTagStringPreFix;
    std::string mRichTextTagStringPostFix;
    // Without the closers of the open tags.
    std::string m_strPage;
    int m_nShownOnPage = 0;
    // The page's length before the last step showed something, and where to read on to show that again.
    std::size_t m_nLengthBefore = 0;
    std::size_t m_nRetypeIndex = 0;
};

} // namespace tumble
