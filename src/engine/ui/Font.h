#pragma once

#include "engine/math/Geometry.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class PixelTexture;

/// Lengths are shares of the text's size, from the pen's place on the baseline.
struct Glyph {
    float advance = 0.0f;
    /// Null for a glyph without ink.
    const PixelTexture* page = nullptr;
    /// Both reach Font::Reach beyond the ink.
    Rect bounds;
    Rect uv;
};

/// The game's typeface, with a second one for the characters that it lacks. A glyph is kept as a field of distances to
/// its edge, made when first asked for, so that one copy serves every size and every outline.
class Font {
public:
    /// How far from a glyph's edge its field reaches, as a share of the text's size.
    static constexpr float Reach = 0.2f;
    static constexpr float CapitalHeight = 0.7f;

    /// Throws std::runtime_error when a font file in `directory` cannot be read.
    explicit Font(const std::string& directory);
    ~Font();

    /// Good for as long as the font lives.
    const Glyph& GlyphOf(char32_t character);
    /// The value of a glyph's field this far outside its edge.
    static float LevelAt(float distance);

private:
    class Face;

    Glyph MakeGlyph(char32_t character);
    /// Finds room on the last page, or on a new one. The answer is in pixels from its top left.
    Rect Reserve(int width, int height);

    std::unique_ptr<Face> _main;
    std::unique_ptr<Face> _fallback;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::vector<std::unique_ptr<PixelTexture>> _pages;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

} // namespace Engine
