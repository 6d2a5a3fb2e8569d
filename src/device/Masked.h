#pragma once

#include <string>
#include <string_view>

namespace Device {

/// A key, id or token as it may be shown: stars, and for a long one its last characters to tell it by.
inline std::string Masked(std::string_view secret) {
    constexpr std::size_t Shown = 4;
    constexpr std::size_t ShortestWithEnding = 4 * Shown;
    std::string masked = "********";
    if (secret.size() >= ShortestWithEnding) {
        masked += secret.substr(secret.size() - Shown);
    }
    return masked;
}

} // namespace Device
