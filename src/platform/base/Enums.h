#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Member names of any `enum class`, taken from its declaration. Of two members with one value, the first counts.
namespace tumble {

// The values that are searched for members. An enumeration with others specialises this:
//   template <> struct EnumValues<eCAMP_STATE> : std::integer_sequence<int, 1000, 2000> {};
template <class E>
struct EnumValues;

struct EnumMember {
    std::string_view name;
    int value = 0;
};

namespace detail {

template <int... Steps>
std::integer_sequence<int, (Steps - 1)...> FromMinusOne(std::integer_sequence<int, Steps...>);

template <auto... Values>
const char* SpellValues()
{
    return __PRETTY_FUNCTION__;
}

std::vector<EnumMember> ReadEnumMembers(std::string_view aSpelling, const std::vector<int>& aValues);

template <class E, int... Values>
std::vector<EnumMember> ListMembers(std::integer_sequence<int, Values...> /*aValues*/)
{
    return ReadEnumMembers(SpellValues<static_cast<E>(Values)...>(), {Values...});
}

} // namespace detail

template <class E>
struct EnumValues : decltype(detail::FromMinusOne(std::make_integer_sequence<int, 102>())) {
};

// In ascending order of value.
template <class E>
const std::vector<EnumMember>& EnumMembers()
{
    static const std::vector<EnumMember> sMembers = detail::ListMembers<E>(EnumValues<E>());
    return sMembers;
}

// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E aValue)
{
    for (const EnumMember& lMember : EnumMembers<E>()) {
        if (lMember.value == static_cast<int>(aValue)) {
            return lMember.name;
        }
    }
    return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view aName)
{
    for (const EnumMember& lMember : EnumMembers<E>()) {
        if (lMember.name == aName) {
            return static_cast<E>(lMember.value);
        }
    }
    return std::nullopt;
}

} // namespace tumble
