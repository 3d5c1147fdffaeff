/*
 * Turns tagged text into a flat list of characters that each carry their own style, and back into
 * bare text. ParseRichText decodes the text once and offers each bracketed piece to OpenTags,
 * which either takes it as a tag or leaves it to be read as ordinary characters. OpenTags keeps
 * the open tags beside the style they add up to, so a character gets whatever style holds at the
 * moment it is reached. Positions and advances stay at 0 here; the layout fills them in.
 */
#include "platform/text/RichText.h"

#include "platform/base/Strings.h"

#include <array>
#include <charconv>

namespace tumble {

namespace {

// The names stand for pigments of the game's palette, which read both on paper and on dark wood.
constexpr std::array<std::pair<std::string_view, Color>, 13> kNamedColors{{
    {"black", Color::FromBytes(0x2b, 0x23, 0x21)},
    {"white", colors::kWhite},
    {"gray", colors::kGray},
    {"grey", colors::kGray},
    {"red", Color::FromBytes(0xc4, 0x45, 0x2f)},
    {"orange", Color::FromBytes(0xd2, 0x6f, 0x12)},
    {"yellow", Color::FromBytes(0xe0, 0xa9, 0x2e)},
    {"green", Color::FromBytes(0x3f, 0x85, 0x4f)},
    {"cyan", Color::FromBytes(0x2f, 0x9a, 0xa0)},
    {"blue", Color::FromBytes(0x2f, 0x5f, 0xb0)},
    {"purple", Color::FromBytes(0x7d, 0x4a, 0x9a)},
    {"magenta", Color::FromBytes(0xb8, 0x3f, 0x86)},
    {"brown", Color::FromBytes(0x8a, 0x62, 0x44)},
}};

// Six digits are red, green and blue, eight add alpha. The length test keeps the value within 32
// bits, and the number must end exactly at the last digit, so one stray letter rejects the whole
// colour.
std::optional<Color> ParseHexColor(std::string_view aDigits)
{
    std::uint32_t lValue = 0;
    const char* lEnd = aDigits.data() + aDigits.size();
    if ((aDigits.size() != 6 && aDigits.size() != 8) || std::from_chars(aDigits.data(), lEnd, lValue, 16).ptr != lEnd) {
        return std::nullopt;
    }
    if (aDigits.size() == 6) {
        // Full alpha is appended, so 2f9aa0 becomes 2f9aa0ff and both forms share the shifts
        // below.
        lValue = lValue << 8U | 0xffU;
    }
    const auto lByte = [lValue](unsigned aShift) { return int(lValue >> aShift & 0xffU); };
    return Color::FromBytes(lByte(24), lByte(16), lByte(8), lByte(0));
}

// Names match exactly and in lower case, which holds because ParseRichText lowers a tag before it
// is read.
std::optional<Color> ParseColor(std::string_view aText)
{
    if (aText.starts_with('#')) {
        return ParseHexColor(aText.substr(1));
    }
    const auto* lFound = std::ranges::find(kNamedColors, aText, [](const auto& aEntry) { return aEntry.first; });
    return lFound == kNamedColors.end() ? std::nullopt : std::optional(lFound->second);
}

// The tags that are open, and the style that they add up to.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& aBase) : m_Base(aBase), m_Style(aBase) {}

    const TextStyle& GetStyle() const { return m_Style; }

    // Takes what stands between the angle brackets. False when that is no tag.
    bool Read(const std::string& aTag)
    {
        if (aTag.starts_with('/')) {
            return Close(aTag.substr(1));
        }
        if (!Apply(aTag)) {
            return false;
        }
        m_listTags.push_back(aTag);
        return true;
    }

private:
    static std::string_view NameOf(std::string_view aTag) { return aTag.substr(0, aTag.find('=')); }

    // Changes only the style and not the list of tags, so that Close can run it again over the
    // tags that remain. A tag it refuses leaves the style untouched.
    bool Apply(std::string_view aTag)
    {
        const std::string_view lName = NameOf(aTag);
        const std::string_view lValue = Trim(aTag.substr(lName.size()), "=\"' ");
        // The whole tag is compared, not just its name, so "b=1" is refused and stays text.
        if (aTag == "b" || aTag == "i") {
            (aTag == "b" ? m_Style.bold : m_Style.italic) = true;
            return true;
        }
        if (const auto lSize = ParseFloat(lValue); lName == "size" && lSize) {
            // A size of 999 is taken as 300 rather than refused.
            m_Style.size = std::clamp(*lSize, kSmallestTextSize, kLargestTextSize);
            return true;
        }
        if (const auto lColor = ParseColor(lValue); lName == "color" && lColor) {
            m_Style.hasColor = true;
            m_Style.color = *lColor;
            return true;
        }
        return false;
    }

    bool Close(std::string_view aName)
    {
        // Searching from the back closes the innermost tag of that name. Only the part before '='
        // counts, so "/color" closes "color=red".
        const auto lFound = std::ranges::find(m_listTags.rbegin(), m_listTags.rend(), aName, NameOf);
        if (lFound == m_listTags.rend()) {
            return false;
        }
        // The base of a reverse iterator lies one past its element, hence the step before
        // converting.
        m_listTags.erase(std::next(lFound).base());
        // Tags may close out of order, so the style is rebuilt from the base instead of undone.
        // After "size=30", "size=40" and one "/size", replaying the rest gives 30 again.
        m_Style = m_Base;
        for (const std::string& lTag : m_listTags) {
            Apply(lTag);
        }
        return true;
    }

    TextStyle m_Base;
    TextStyle m_Style;
    std::vector<std::string> m_listTags;
};

} // namespace

std::vector<PlacedCharacter> ParseRichText(std::string_view aText, const TextStyle& aStyle)
{
    const std::u32string lText = DecodeUtf8(aText);
    std::vector<PlacedCharacter> lCharacters;
    lCharacters.reserve(lText.size());
    OpenTags lTags(aStyle);
    for (std::size_t i = 0; i < lText.size(); ++i) {
        // Stops at the next bracket of either kind. In "a<b <i>c" the first '<' meets another '<'
        // before any '>', so it is text and "<i>" still works.
        const std::size_t lEnd = lText[i] == U'<' ? lText.find_first_of(U"<>", i + 1) : std::u32string::npos;
        const bool lIsBracketed = lEnd != std::u32string::npos && lText[lEnd] == U'>';
        if (lIsBracketed && lTags.Read(ToLower(EncodeUtf8(lText.substr(i + 1, lEnd - i - 1))))) {
            // The loop's own step then moves past the '>'. For a piece that is no tag only its '<'
            // is added, and the following rounds read the rest.
            i = lEnd;
        } else {
            lCharacters.push_back({lText[i], lTags.GetStyle()});
        }
    }
    return lCharacters;
}

std::string StripRichText(std::string_view aText)
{
    std::u32string lPlain;
    // Going through the same parser keeps the plain text in step with what is drawn; the styles
    // are simply dropped.
    for (const PlacedCharacter& lCharacter : ParseRichText(aText, {})) {
        lPlain += lCharacter.code;
    }
    return EncodeUtf8(lPlain);
}

} // namespace tumble
