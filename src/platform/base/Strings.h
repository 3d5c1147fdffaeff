#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Text helpers. Texts are UTF-8; letter case is that of ASCII; nothing here depends on the locale.
namespace tumble {

std::string ToUpper(std::string_view aText);
std::string ToLower(std::string_view aText);
std::string_view Trim(std::string_view aText, std::string_view aCharacters = " \t\r\n");
bool Contains(std::string_view aText, std::string_view aPiece);
std::string ReplaceAll(std::string_view aText, std::string_view aFrom, std::string_view aTo);
// Cuts at each of the separator characters. Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view aText, std::string_view aSeparators);
std::string Join(const std::vector<std::string>& aPieces, std::string_view aSeparator);

// The whole text must be the number, blanks around it and a sign aside. NaN and infinity are no numbers.
std::optional<int> ParseInt(std::string_view aText);
std::optional<std::int64_t> ParseLong(std::string_view aText);
std::optional<float> ParseFloat(std::string_view aText);
std::optional<double> ParseDouble(std::string_view aText);

// Bytes that are no valid UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view aText);
std::string EncodeUtf8(std::u32string_view aText);

// One value for Format: a text, an integer or a real number.
class FormatValue {
public:
    FormatValue(std::string_view aText) : m_strText(aText) {}
    FormatValue(const std::string& aText) : m_strText(aText) {}
    FormatValue(const char* aText) : m_strText(aText) {}
    FormatValue(float aNumber);
    FormatValue(double aNumber);
    template <class T>
    requires std::is_integral_v<T> FormatValue(T aNumber)
        : m_strText(std::to_string(aNumber)), m_Number(double(aNumber))
    {
    }

    // Patterns: "0000", "0.0", "0.##", "#,##0", "D2", "F1", "N0". Empty gives the plain form.
    std::string Write(std::string_view aPattern = {}) const;

private:
    std::string m_strText;
    std::optional<double> m_Number;
};

std::string FormatValues(std::string_view aFormat, std::initializer_list<FormatValue> aValues);

// Fills "{0}" and "{1:0.0}" places. "{{" and "}}" are braces; a place without a value stays as written.
template <class... Values>
std::string Format(std::string_view aFormat, const Values&... aValues)
{
    return FormatValues(aFormat, {FormatValue(aValues)...});
}

// A number as text: ToText(1.5F) is "1.5", ToText(7, "0000") is "0007".
inline std::string ToText(const FormatValue& aValue, std::string_view aPattern = {})
{
    return aValue.Write(aPattern);
}

} // namespace tumble
