#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Alignment.h"

#include <vector>

namespace Engine {

class Font;
struct Glyph;

struct TextStyle {
    /// How much the strokes are thickened, as a share of the size: the typeface by itself is too light for a game.
    static constexpr float Weight = 0.014f;

    float size = 48.0f;
    Alignment alignment = Alignment::Center;
    bool wraps = false;
    bool shrinksToFit = false;
    float lineSpacing = 1.0f;
    /// As a share of the size.
    float outline = 0.0f;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    /// On the baseline, from the bottom left of the box.
    Vector2 pen;
    std::optional<Color> color;
};

struct TextLayout {
    /// Only those with ink.
    std::vector<PlacedGlyph> glyphs;
    /// After shrinking.
    float size = 0.0f;
};

/// Sets a text with markup into a box. Lines wrap at spaces and between Chinese characters.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vector2 box, Font& font);

} // namespace Engine
