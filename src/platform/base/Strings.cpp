/*
 * Parses, recodes and formats text without keeping any state between calls. The number parsers
 * share one template over std::from_chars, which ignores the locale. Formatting runs from
 * FormatValues, which scans for places, to FillPlace, which picks the value, and on to that
 * value's Write, which turns the pattern into digit counts and lays out the number by them.
 */
#include "platform/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tumble {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Bytes of letters beyond ASCII lie outside both ranges, so UTF-8 passes through unchanged.
std::string ShiftLetters(std::string_view aText, char aFrom, char aTo)
{
    std::string lResult(aText);
    for (char& lLetter : lResult) {
        if (lLetter >= aFrom && lLetter < aFrom + 26) {
            lLetter = char(lLetter - aFrom + aTo);
        }
    }
    return lResult;
}

template <class T>
std::optional<T> ParseNumber(std::string_view aText)
{
    aText = Trim(aText);
    // from_chars takes a minus but no plus, so a plus is dropped here. "+-5" keeps its plus and is
    // refused, where dropping it would read -5.
    if (aText.starts_with('+') && !aText.starts_with("+-")) {
        aText.remove_prefix(1);
    }
    T lValue{};
    const auto [lEnd, lError] = std::from_chars(aText.data(), aText.data() + aText.size(), lValue);
    // from_chars stops at the first character that does not fit, so "12a" is refused by its end
    // and "1.5" is no int. It also reads "nan" and "inf", which the last test turns away.
    if (lError != std::errc() || lEnd != aText.data() + aText.size() || !std::isfinite(double(lValue))) {
        return std::nullopt;
    }
    return lValue;
}

// Needs a text that is not empty. At least one byte is taken on each call, which is what ends the
// loop in DecodeUtf8.
char32_t TakeCharacter(std::string_view& aText)
{
    const auto lLead = static_cast<unsigned char>(aText.front());
    aText.remove_prefix(1);
    if (lLead < 0x80) {
        return lLead;
    }
    if (lLead < 0xC0 || lLead > 0xF7) {
        return kReplacement;
    }
    // The count of bytes that follow the lead also sizes its mask: 0xE2 has two, so the mask is
    // 0x0F and leaves 2. With 0x82 and 0xAC after it the code becomes 0x20AC.
    const int lMore = 1 + int(lLead >= 0xE0) + int(lLead >= 0xF0);
    char32_t lCode = lLead & (0x3F >> lMore);
    for (int i = 0; i < lMore; ++i) {
        if (aText.empty() || (aText.front() & 0xC0) != 0x80) {
            // The byte that does not continue the letter stays in the text, since it may begin the
            // next one.
            return kReplacement;
        }
        lCode = lCode << 6 | (aText.front() & 0x3F);
        aText.remove_prefix(1);
    }
    // Refuses a code written in more bytes than it needs, such as 0xC0 0x80 for zero, as well as
    // surrogates and codes past the last.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    const bool lValid = lCode >= kLeast[lMore] && lCode <= 0x10FFFF && (lCode < 0xD800 || lCode > 0xDFFF);
    return lValid ? lCode : kReplacement;
}

// Digits to pad to before the point, decimals that are shown even when zero, and decimals to round
// to.
struct NumberPattern {
    std::size_t wholeDigits = 1;
    std::size_t leastDecimals = 0;
    std::size_t mostDecimals = 0;
    bool grouped = false;
};

NumberPattern ReadPattern(std::string_view aPattern)
{
    const char lLetter = ToUpper(aPattern).front();
    // The pattern must not be empty. "D" alone means one digit and "F" or "N" alone two decimals.
    // The limit of 20 bounds the width of the result.
    const auto lCount = std::size_t(std::clamp(ParseInt(aPattern.substr(1)).value_or(lLetter == 'D' ? 1 : 2), 0, 20));
    if (lLetter == 'D') {
        return {.wholeDigits = lCount};
    }
    if (lLetter == 'F' || lLetter == 'N') {
        return {1, lCount, lCount, lLetter == 'N'};
    }
    // Any other pattern is counted by its characters: "#,##0.0#" has one zero before the point,
    // one to two decimals, and a comma that asks for groups.
    const std::size_t lPoint = std::min(aPattern.find('.'), aPattern.size());
    const std::string_view lWhole = aPattern.substr(0, lPoint);
    const std::string_view lDecimals = aPattern.substr(std::min(lPoint + 1, aPattern.size()));
    const auto lZeros = [](std::string_view aPart) { return std::size_t(std::count(aPart.begin(), aPart.end(), '0')); };
    return {lZeros(lWhole), lZeros(lDecimals), std::min<std::size_t>(lDecimals.size(), 20), Contains(lWhole, ",")};
}

std::string WriteNumber(double aNumber, const NumberPattern& aPattern)
{
    // Halves round away from zero, as a person would.
    const double lScaled = std::round(std::abs(aNumber) * std::pow(10.0, double(aPattern.mostDecimals)));
    // The number is written as one scaled integer and then cut. The width ensures a digit before
    // the point: 0.05 at two decimals is 5, padded to "005", then "0" and "05".
    const std::size_t lWidth = std::max<std::size_t>(aPattern.wholeDigits, 1) + aPattern.mostDecimals;
    std::string lWhole = fmt::format("{:0{}.0f}", lScaled, lWidth);
    std::string lDecimals = lWhole.substr(lWhole.size() - aPattern.mostDecimals);
    lWhole.resize(lWhole.size() - lDecimals.size());
    // Drops only optional zeros: 1.5 under "0.##" has decimals "50", which become "5".
    while (lDecimals.size() > aPattern.leastDecimals && lDecimals.back() == '0') {
        lDecimals.pop_back();
    }
    // Works from the right, so an inserted comma never shifts the positions still to come:
    // "1234567", "1234,567", "1,234,567".
    for (std::size_t lAt = lWhole.size(); aPattern.grouped && lAt > 3; lAt -= 3) {
        lWhole.insert(lAt - 3, 1, ',');
    }
    // A number that rounds to zero loses its minus: -0.004 under "F2" is "0.00".
    return fmt::format("{}{}{}{}", aNumber < 0 && lScaled > 0 ? "-" : "", lWhole, lDecimals.empty() ? "" : ".",
                       lDecimals);
}

// Splits "1:0.0" into index 1 and pattern "0.0". No value is returned when the index is not a
// number or is out of range, and the caller then leaves the place as written.
std::optional<std::string> FillPlace(std::string_view aPlace, std::initializer_list<FormatValue> aValues)
{
    const std::size_t lColon = std::min(aPlace.find(':'), aPlace.size());
    const int lIndex = ParseInt(aPlace.substr(0, lColon)).value_or(-1);
    if (lIndex < 0 || lIndex >= int(aValues.size())) {
        return std::nullopt;
    }
    return aValues.begin()[lIndex].Write(aPlace.substr(std::min(lColon + 1, aPlace.size())));
}

} // namespace

std::string ToUpper(std::string_view aText)
{
    return ShiftLetters(aText, 'a', 'A');
}

std::string ToLower(std::string_view aText)
{
    return ShiftLetters(aText, 'A', 'a');
}

// The result is a view into aText and lives no longer than the characters behind it.
std::string_view Trim(std::string_view aText, std::string_view aCharacters)
{
    const std::size_t lFirst = aText.find_first_not_of(aCharacters);
    if (lFirst == std::string_view::npos) {
        return aText.substr(0, 0);
    }
    return aText.substr(lFirst, aText.find_last_not_of(aCharacters) - lFirst + 1);
}

bool Contains(std::string_view aText, std::string_view aPiece)
{
    return aText.find(aPiece) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view aText, std::string_view aFrom, std::string_view aTo)
{
    std::string lResult;
    // An empty aFrom would be found at the start forever, so it replaces nothing. What was put in
    // is not searched again.
    for (std::size_t lAt = aText.find(aFrom); !aFrom.empty() && lAt != std::string_view::npos;
         lAt = aText.find(aFrom)) {
        lResult.append(aText.substr(0, lAt)).append(aTo);
        aText.remove_prefix(lAt + aFrom.size());
    }
    return lResult.append(aText);
}

std::vector<std::string> Split(std::string_view aText, std::string_view aSeparators)
{
    std::vector<std::string> lPieces(1);
    for (const char lCharacter : aText) {
        if (aSeparators.find(lCharacter) == std::string_view::npos) {
            lPieces.back() += lCharacter;
        } else {
            lPieces.emplace_back();
        }
    }
    return lPieces;
}

std::string Join(const std::vector<std::string>& aPieces, std::string_view aSeparator)
{
    std::string lResult;
    for (std::size_t i = 0; i < aPieces.size(); ++i) {
        lResult.append(i == 0 ? "" : aSeparator).append(aPieces[i]);
    }
    return lResult;
}

std::optional<int> ParseInt(std::string_view aText)
{
    return ParseNumber<int>(aText);
}

std::optional<std::int64_t> ParseLong(std::string_view aText)
{
    return ParseNumber<std::int64_t>(aText);
}

std::optional<float> ParseFloat(std::string_view aText)
{
    return ParseNumber<float>(aText);
}

std::optional<double> ParseDouble(std::string_view aText)
{
    return ParseNumber<double>(aText);
}

std::u32string DecodeUtf8(std::string_view aText)
{
    std::u32string lResult;
    while (!aText.empty()) {
        lResult += TakeCharacter(aText);
    }
    return lResult;
}

std::string EncodeUtf8(std::u32string_view aText)
{
    // The lead byte carries its length mark and the top bits, the others six bits each: 0xE9
    // becomes 0xC3 0xA9.
    constexpr unsigned kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string lResult;
    for (const char32_t lCode : aText) {
        const int lMore = int(lCode >= 0x80) + int(lCode >= 0x800) + int(lCode >= 0x10000);
        lResult += char(kLead[lMore] | lCode >> (6 * lMore));
        for (int i = lMore - 1; i >= 0; --i) {
            lResult += char(0x80 | (lCode >> (6 * i) & 0x3F));
        }
    }
    return lResult;
}

// Seven digits are all that a float holds; more would show its rounding.
FormatValue::FormatValue(float aNumber)
    : m_strText(fmt::format("{:.7g}", aNumber + 0.0F)), m_Number(ParseDouble(m_strText))
{
}

// Adding zero turns -0.0 into 0. The number is read back from the rounded text, so patterns work
// on 0.3 where the sum 0.1 + 0.2 is slightly more. NaN and infinity leave no number, only their
// text.
FormatValue::FormatValue(double aNumber)
    : m_strText(fmt::format("{:.15g}", aNumber + 0.0)), m_Number(ParseDouble(m_strText))
{
}

std::string FormatValue::Write(std::string_view aPattern) const
{
    // A pattern has no effect on a value without a number.
    return m_Number && !aPattern.empty() ? WriteNumber(*m_Number, ReadPattern(aPattern)) : m_strText;
}

std::string FormatValues(std::string_view aFormat, std::initializer_list<FormatValue> aValues)
{
    std::string lResult;
    while (!aFormat.empty()) {
        const bool lDoubled = aFormat.starts_with("{{") || aFormat.starts_with("}}");
        // A place ends at the first closing brace. If it cannot be filled, only its opening brace
        // is copied and the scan goes on right behind it, so a place further inside is still
        // found.
        const std::size_t lClose = aFormat.front() == '{' && !lDoubled ? aFormat.find('}') : std::string_view::npos;
        const auto lFilled =
            lClose == std::string_view::npos ? std::nullopt : FillPlace(aFormat.substr(1, lClose - 1), aValues);
        if (lFilled) {
            lResult += *lFilled;
            aFormat.remove_prefix(lClose + 1);
        } else {
            lResult += aFormat.front();
            aFormat.remove_prefix(lDoubled ? 2 : 1);
        }
    }
    return lResult;
}

} // namespace tumble
