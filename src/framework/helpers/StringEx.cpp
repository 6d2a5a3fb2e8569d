#include "framework/helpers/StringEx.h"

#include <fmt/core.h>

#include <cstdint>

namespace Infrastructure::StringEx {

namespace {

constexpr int Thousand = 1000;

/// With a dot between the groups of three digits, which only a negative number is long enough for.
std::string Grouped(std::int64_t num) {
    if (num > -Thousand) {
        return std::to_string(num);
    }
    return fmt::format("{}.{:03}", Grouped(num / Thousand), -(num % Thousand));
}

} // namespace

std::string Kilo(int num) {
    if (num < Thousand) {
        return Grouped(num);
    }
    // In whole numbers, so that halves round up whatever their nearest binary fraction.
    if (num < 10 * Thousand) {
        const int hundredths = (num + 5) / 10;
        return fmt::format("{}.{:02}K", hundredths / 100, hundredths % 100);
    }
    if (num < 100 * Thousand) {
        const int tenths = (num + 50) / 100;
        return tenths % 10 == 0 ? fmt::format("{}K", tenths / 10) : fmt::format("{}.{}K", tenths / 10, tenths % 10);
    }
    return Kilo(num / Thousand) + "K";
}

} // namespace Infrastructure::StringEx
