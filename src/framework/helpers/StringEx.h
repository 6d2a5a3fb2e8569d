#pragma once

#include <string>

namespace Infrastructure::StringEx {

/// A count in few characters: "950", "1.23K", "15.4K", "250K", "1.23KK".
std::string Kilo(int num);

} // namespace Infrastructure::StringEx
