/*
 * Cuts entries off the front of the text until nothing is left: a quoted text if a closed one
 * starts there, otherwise the rest of the line.
 */
#include "framework/helpers/CsvReader.h"

namespace Infrastructure::CsvReader {

namespace {

constexpr char Quote = '"';
constexpr std::string_view LineBreaks = "\r\n";

/// The place of the quote that closes the one `text` starts with, if it starts with one that is closed.
std::size_t FindClosingQuote(std::string_view text) {
    if (!text.starts_with(Quote)) {
        return text.npos;
    }
    std::size_t place = text.find(Quote, 1);
    // A doubled quote does not close the text, so both are skipped: in "a""b" the search stops at
    // 2, sees the quote at 3, resumes at 4 and returns 5.
    while (place != text.npos && text.substr(place + 1).starts_with(Quote)) {
        place = text.find(Quote, place + 2);
    }
    return place;
}

} // namespace

std::vector<std::string> SplitCsvLine(std::string_view text) {
    std::vector<std::string> entries;
    while (!text.empty()) {
        if (const std::size_t closing = FindClosingQuote(text); closing != text.npos) {
            entries.emplace_back(text.substr(1, closing - 1));
            text.remove_prefix(closing + 1);
            text.remove_prefix(text.starts_with(',') ? 1 : 0);
            continue;
        }
        std::string_view line = text.substr(0, text.find_first_of(LineBreaks));
        // An empty line still uses up its line-break character, or the loop would not end.
        // "a\r\nb" thus gives a, two empty entries and b.
        text.remove_prefix(std::max<std::size_t>(line.size(), 1));
        line.remove_suffix(line.ends_with(',') ? 1 : 0);
        entries.emplace_back(line);
    }
    return entries;
}

} // namespace Infrastructure::CsvReader
