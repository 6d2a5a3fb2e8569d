#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Infrastructure::CsvReader {

/// One entry for each line (less a trailing comma) or quoted text, and an empty one for each line-break character.
std::vector<std::string> SplitCsvLine(std::string_view text);

} // namespace Infrastructure::CsvReader
