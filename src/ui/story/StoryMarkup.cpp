#include "ui/story/StoryMarkup.h"

#include "platform/base/Strings.h"

namespace tumble {

namespace {

// "<color=red>" is closed by "</color>".
std::string GetCloser(const std::string& aOpener)
{
    return "</" + aOpener.substr(1, aOpener.find_first_of(">=") - 1) + ">";
}

} // namespace

StoryMarkup::StoryMarkup(std::string_view aText, std::string_view aHeader)
    : mTextSource(DecodeUtf8(ReplaceAll(aText, " ", "\u00a0"))), m_strPage(aHeader)
{
}

void StoryMarkup::ParsingTalkingCharacters()
{
    CheckRichTextParser();
    m_nLengthBefore = m_strPage.size();
    CheckCommandParser();
    m_nRetypeIndex = mCurrentIndex;
    if (!mCommand.empty() || !IsAtEnd()) {
        SetResultText();
    }
}

std::string StoryMarkup::ReadUpTo(char32_t aEnd)
{
    const std::size_t lStart = mCurrentIndex;
    const std::size_t lEnd = mTextSource.find(aEnd, lStart);
    if (lEnd == std::u32string::npos) {
        mCurrentIndex = mTextSource.size();
        return {};
    }
    mCurrentIndex = lEnd + 1;
    return EncodeUtf8(std::u32string_view(mTextSource).substr(lStart, mCurrentIndex - lStart));
}

void StoryMarkup::CheckRichTextParser()
{
    while (!IsAtEnd() && mTextSource[mCurrentIndex] == U'<') {
        RichTextTagParser(ReadUpTo(U'>'));
    }
}

void StoryMarkup::RichTextTagParser(const std::string& aTag)
{
    if (aTag.starts_with("</")) {
        auto lClosed =
            std::erase_if(mRichTextTagStringPreFix, [&](const std::string& aOpen) { return GetCloser(aOpen) == aTag; });
        for (; lClosed > 0; --lClosed) {
            m_strPage += aTag;
        }
        mRichTextTagStringPostFix = ReplaceAll(mRichTextTagStringPostFix, aTag, "");
    } else if (!aTag.empty()) {
        mRichTextTagStringPreFix.push_back(aTag);
        mRichTextTagStringPostFix.insert(0, GetCloser(aTag));
        m_strPage += aTag;
    }
}

void StoryMarkup::CheckCommandParser()
{
    mCommand.clear();
    if (!IsAtEnd() && mTextSource[mCurrentIndex] == U'[') {
        CommandTagParser();
    }
}

void StoryMarkup::SetResultText()
{
    if (mCommand == "[p]" || mCommand == "[b]") {
        mIsBreak = true;
        return;
    }
    if (mCommand.empty()) {
        m_strPage += EncodeUtf8(mTextSource.substr(mCurrentIndex++, 1));
    } else {
        m_strPage += mCommand == "[n]" ? "\n" : "]";
    }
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
    m_strPage = Join(mRichTextTagStringPreFix, "");
    m_nShownOnPage = 0;
}

} // namespace tumble
