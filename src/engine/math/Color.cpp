/*
 * Parses hex colors and blends colors channel by channel; text of the wrong shape yields no value.
 */
#include "engine/math/Color.h"

#include "engine/math/Math.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    // Parsing must reach the end of the text: "#12x456" stops at the x and is refused.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Adds full alpha, so "#ff8000" becomes ff8000ff and both lengths unpack alike.
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(Color from, Color to, float t) {
    return {Math::Lerp(from.r, to.r, t), Math::Lerp(from.g, to.g, t), Math::Lerp(from.b, to.b, t),
            Math::Lerp(from.a, to.a, t)};
}

} // namespace Engine
