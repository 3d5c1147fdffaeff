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
    // aHeader opens the first page only. Blanks become no-break spaces, so that no word jumps to the next line while
    // it is typed, and the character that overflows a page is alone on its line.
    StoryMarkup(std::string_view aText, std::string_view aHeader);

    // Reads any tags, and then one character or command.
    void ParsingTalkingCharacters();
    // When the last step typed a blank: the word that follows it, with its tags. Otherwise empty.
    std::string GetComingWord() const;
    // Ends the line at the blank that was just typed.
    void BreakLineAtBlank();
    // Takes what the last step showed off the page again. A character is read once more on the next page.
    void TakeBack();
    // Starts an empty page, within the tags that are still open.
    void TurnPage();
    void ClearBreak() { mIsBreak = false; }

    // With aMore, as if that had been typed as well.
    std::string GetPageText(const std::string& aMore = {}) const
    {
        return m_strPage + aMore + mRichTextTagStringPostFix;
    }
    // Whether the last step met a wait.
    bool IsBreak() const { return mIsBreak; }
    bool IsAtEnd() const { return mCurrentIndex >= mTextSource.size(); }

private:
    std::string ReadCharacter();
    bool IsAt(std::u32string_view aText) const;
    void CheckRichTextParser();
    void RichTextTagParser();
    void OpenTag(const std::string& aTag);
    void CloseTag(const std::string& aTag);
    void CheckCommandParser();
    void CommandTagParser();
    void SetResultText();

    std::u32string mTextSource;
    std::size_t mCurrentIndex = 0;
    bool mIsBreak = false;
    // The command that this step read, if any.
    std::string mCommand;
    // What is being read, and as much of a tag as has been. Only the end of the source leaves one unfinished.
    bool mIsCommandParsing = false;
    bool mIsRichTextOpenParsing = false;
    bool mIsRichTextCloseParsing = false;
    std::string mCurrentRichTextOpenCommand;
    std::string mCurrentRichTextCloseCommand;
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
