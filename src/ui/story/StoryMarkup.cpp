/*
 * Turns a story text with rich text tags and bracketed commands into the text of a page, one step
 * at a time. A step takes in the tags that come next, then a command or a character, and notes
 * where it began so that TakeBack can undo it. Tags still open are remembered along with their
 * closers, which allows TurnPage to open them again on the next page.
 */
#include "ui/story/StoryMarkup.h"

#include "platform/base/Strings.h"

namespace tumble {

namespace {

// A blank at which the text control does not wrap by itself, which leaves the choice of line
// breaks to the story box.
constexpr std::string_view kBlank = "\u00a0";

// "<color=red>" is closed by "</color>".
std::string GetCloser(const std::string& aOpener)
{
    // In "<color=red>" the equals sign is at 6, so the five characters from 1 give "color"; "<b>"
    // ends at its bracket and gives "</b>".
    return "</" + aOpener.substr(1, aOpener.find_first_of(">=") - 1) + ">";
}

} // namespace

StoryMarkup::StoryMarkup(std::string_view aText, std::string_view aHeader)
    : mTextSource(DecodeUtf8(ReplaceAll(aText, " ", kBlank))), m_strPage(aHeader)
{
}

void StoryMarkup::ParsingTalkingCharacters()
{
    CheckRichTextParser();
    // Measured after the tags, which stay on the page when a character is taken back, because they
    // are already listed as open.
    m_nLengthBefore = m_strPage.size();
    CheckCommandParser();
    // Set after the command but before a plain character is read, so a character taken back is
    // typed again, while an overflowing [n] does not start the next page with an empty line.
    m_nRetypeIndex = mCurrentIndex;
    if (!mIsCommandParsing && (!mCommand.empty() || !IsAtEnd())) {
        SetResultText();
    }
}

std::string StoryMarkup::ReadCharacter()
{
    return EncodeUtf8(mTextSource.substr(mCurrentIndex++, 1));
}

bool StoryMarkup::IsAt(std::u32string_view aText) const
{
    return std::u32string_view(mTextSource).substr(mCurrentIndex).starts_with(aText);
}

void StoryMarkup::CheckRichTextParser()
{
    while (IsAt(U"<")) {
        mIsRichTextCloseParsing = IsAt(U"</");
        mIsRichTextOpenParsing = !mIsRichTextCloseParsing;
        while ((mIsRichTextOpenParsing || mIsRichTextCloseParsing) && !IsAtEnd()) {
            RichTextTagParser();
        }
    }
}

void StoryMarkup::RichTextTagParser()
{
    std::string& lTag = mIsRichTextCloseParsing ? mCurrentRichTextCloseCommand : mCurrentRichTextOpenCommand;
    lTag += ReadCharacter();
    if (lTag.ends_with('>')) {
        mIsRichTextCloseParsing ? CloseTag(lTag) : OpenTag(lTag);
        mIsRichTextOpenParsing = mIsRichTextCloseParsing = false;
        lTag.clear();
    }
}

void StoryMarkup::OpenTag(const std::string& aTag)
{
    mRichTextTagStringPreFix.push_back(aTag);
    // Put in front, so that the tag opened last is closed first: "<b><i>" needs "</i></b>".
    mRichTextTagStringPostFix.insert(0, GetCloser(aTag));
    m_strPage += aTag;
}

void StoryMarkup::CloseTag(const std::string& aTag)
{
    const auto lIsClosed = [&](const std::string& aOpener) { return GetCloser(aOpener) == aTag; };
    // One closer ends all open tags of its name and is written once for each; without an open one
    // nothing is written.
    for (auto lCount = std::erase_if(mRichTextTagStringPreFix, lIsClosed); lCount > 0; --lCount) {
        m_strPage += aTag;
    }
    mRichTextTagStringPostFix = ReplaceAll(mRichTextTagStringPostFix, aTag, "");
}

void StoryMarkup::CheckCommandParser()
{
    mCommand.clear();
    mIsCommandParsing = IsAt(U"[");
    while (mIsCommandParsing && !IsAtEnd()) {
        CommandTagParser();
    }
}

void StoryMarkup::CommandTagParser()
{
    mCommand += ReadCharacter();
    mIsCommandParsing = !mCommand.ends_with(']');
}

void StoryMarkup::SetResultText()
{
    if (mCommand == "[p]" || mCommand == "[b]") {
        mIsBreak = true;
        return;
    }
    if (mCommand.empty()) {
        m_strPage += ReadCharacter();
    } else {
        m_strPage += mCommand == "[n]" ? "\n" : "]";
    }
    ++m_nShownOnPage;
}

std::string StoryMarkup::GetComingWord() const
{
    if (std::string_view(m_strPage).substr(m_nLengthBefore) != kBlank) {
        return {};
    }
    // If no separator follows, the search gives npos and the word runs to the end of the text.
    return EncodeUtf8(
        mTextSource.substr(mCurrentIndex, mTextSource.find_first_of(U"\u00a0\n[", mCurrentIndex) - mCurrentIndex));
}

// An ordinary blank may hang beyond the end of its line. Should the new line overflow, only the break is taken back.
void StoryMarkup::BreakLineAtBlank()
{
    // Drops the two bytes of the unbreakable blank. The length then grows by one, for the ordinary
    // blank that stays when the line break is taken back.
    m_strPage.resize(m_nLengthBefore++);
    m_strPage += " \n";
    m_nRetypeIndex = mCurrentIndex;
    ++m_nShownOnPage;
}

void StoryMarkup::TakeBack()
{
    // A page's only character stays, or a box too low for one line would never get on.
    if (m_nShownOnPage > 1) {
        m_strPage.resize(m_nLengthBefore);
        mCurrentIndex = m_nRetypeIndex;
    }
}

void StoryMarkup::TurnPage()
{
    // The new page starts with the tags still open and without the speaker's header.
    m_strPage = Join(mRichTextTagStringPreFix, "");
    m_nLengthBefore = m_strPage.size();
    m_nShownOnPage = 0;
}

} // namespace tumble
