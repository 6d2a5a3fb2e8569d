#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

namespace Detail {

inline constexpr int FirstEnumValue = -1;
inline constexpr int EnumValueCount = 33;

/// The compiler spells out template arguments in a function's name: "... Value = Ease::InSine]" for an enumerator,
/// "... Value = (Ease)31]" for a number without one.
template <auto Value>
constexpr auto EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(" :)") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view{} : name;
}

template <class E, int... Index>
constexpr std::array<std::string_view, EnumValueCount> EnumeratorNames(std::integer_sequence<int, Index...>) {
    return {EnumeratorName<static_cast<E>(Index + FirstEnumValue)>()...};
}

/// By value less FirstEnumValue; empty where there is no enumerator.
template <class E>
inline constexpr auto EnumNames = EnumeratorNames<E>(std::make_integer_sequence<int, EnumValueCount>{});

} // namespace Detail

/// The name of an enumerator of an `enum class` with values from -1 to 31; the number for any other value.
template <class E>
std::string EnumName(E value) {
    const int number = static_cast<int>(value);
    const bool isInRange = number >= Detail::FirstEnumValue && number < Detail::FirstEnumValue + Detail::EnumValueCount;
    const std::string_view name = isInRange ? Detail::EnumNames<E>[number - Detail::FirstEnumValue] : "";
    return name.empty() ? std::to_string(number) : std::string(name);
}

/// The name of a class as written in the code, with its namespace: "Snake::SnakePlayer".
std::string TypeName(const std::type_info& type);

} // namespace Engine
