/*
 * Reads the words after a command's name as text or numbers, turning each missing or malformed one
 * into a CommandError that quotes it or gives its place, counted from one.
 */
#include "playtest/Session.h"

#include <fmt/format.h>

#include <charconv>

namespace Playtest {

namespace {

template <class T>
std::optional<T> Parse(const std::string& word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" would pass as 12 without
    // the check that the whole word was read.
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

} // namespace

const std::string& Arguments::Word(std::size_t index) const {
    if (index >= _words.size()) {
        throw CommandError(fmt::format("argument {} is missing", index + 1));
    }
    return _words[index];
}

float Arguments::Number(std::size_t index) const {
    const std::optional<float> number = Parse<float>(Word(index));
    // "inf" and "nan" parse as floats, so they are refused here.
    if (!number || !std::isfinite(*number)) {
        throw CommandError(fmt::format("'{}' is not a number", Word(index)));
    }
    return *number;
}

int Arguments::Amount(std::size_t index) const {
    const std::optional<int> amount = Parse<int>(Word(index));
    if (!amount || *amount < 0) {
        throw CommandError(fmt::format("'{}' is not a whole number of zero or more", Word(index)));
    }
    return *amount;
}

bool Arguments::Has(std::string_view word) const {
    return std::ranges::count(_words, word) > 0;
}

std::string Arguments::Joined() const {
    // Called just for its exception when there are no words.
    Word(0);
    return fmt::format("{}", fmt::join(_words, " "));
}

} // namespace Playtest
