#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

/// A stretch of a label's text in one colour; without one, it has the label's.
struct TextRun {
    std::string_view text;
    std::optional<Color> color;
};

/// Splits at `<color=#rrggbb>` and `</color>`, which may nest. Anything that is no such tag stays as text.
std::vector<TextRun> ParseMarkup(std::string_view text);

} // namespace Engine
