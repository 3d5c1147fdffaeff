/*
 * Keeps the committed text and the syllable still being composed apart, and shows them joined.
 * Typing, composing, erasing and setting all end in Change, which writes both strings, refreshes
 * the views and reports a change. Typed and composed input first passes Admit, which cuts it to
 * what fits; SetText takes its text as it is.
 */
#include "platform/ui/controls/UiInputField.h"

#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"

namespace tumble {

namespace {

// No box is wide enough for more, and it bounds the work of measuring a long paste.
constexpr std::size_t kLongestText = 200;

} // namespace

void UiInputField::Describe(TypeBuilder<UiInputField>& aType)
{
    aType.Base<UiControl>()
        .Field("text", &UiInputField::m_TextView)
        .Field("placeholder", &UiInputField::m_Placeholder)
        .Field("limit", &UiInputField::m_nLimit)
        .Field("onChange", &UiInputField::m_OnChange);
}

void UiInputField::OnEnable()
{
    Show();
}

void UiInputField::SetText(std::string_view aText)
{
    Change(std::string(aText), {});
}

void UiInputField::Type(std::string_view aText)
{
    Change(m_strText + Admit(aText), {});
}

void UiInputField::Compose(std::string_view aText)
{
    Change(m_strText, Admit(aText));
}

void UiInputField::EraseLast()
{
    // While a syllable is being composed, the key is the input method's.
    if (m_strComposition.empty() && !m_strText.empty()) {
        std::u32string lText = DecodeUtf8(m_strText);
        lText.pop_back();
        SetText(EncodeUtf8(lText));
    }
}

std::string UiInputField::Admit(std::string_view aText) const
{
    std::u32string lAdded = DecodeUtf8(aText);
    std::erase_if(lAdded, [](char32_t aCode) { return aCode < U' ' || aCode == U'\x7f'; });
    const std::size_t lLimit = m_nLimit > 0 ? std::size_t(m_nLimit) : kLongestText;
    // The inner minimum keeps the unsigned subtraction from wrapping: with a limit of 5 and 7
    // characters present, the room is 5 - 5 = 0.
    lAdded.resize(std::min(lAdded.size(), lLimit - std::min(lLimit, DecodeUtf8(m_strText).size())));
    // Tries the text in the view itself and drops one character at a time until nothing is
    // clipped. The view is left with the trial text, which Show replaces when Change runs.
    for (; m_TextView && !lAdded.empty(); lAdded.pop_back()) {
        m_TextView->SetText(m_strText + EncodeUtf8(lAdded));
        if (!m_TextView->IsClipped()) {
            break;
        }
    }
    return EncodeUtf8(lAdded);
}

void UiInputField::Change(std::string aText, std::string aComposition)
{
    const std::string lBefore = GetText();
    m_strText = std::move(aText);
    m_strComposition = std::move(aComposition);
    Show();
    // Compares the joined text, so committing a composed syllable unchanged runs no handler.
    if (GetText() != lBefore) {
        m_OnChange.Call(GetEntity());
    }
}

void UiInputField::Show() const
{
    if (m_TextView) {
        m_TextView->SetRich(false);
        m_TextView->SetText(GetText());
    }
    if (m_Placeholder) {
        m_Placeholder->SetEnabled(GetText().empty());
    }
}

} // namespace tumble
