/*
 * Turns marked-up UTF-8 text into glyphs with pen positions inside a box. The text is decoded once
 * into letters whose advances are shares of the text's size, so line breaking can be tried again
 * at smaller sizes without asking the font again. The lines of the last try are then placed from
 * the top down, with y growing upwards. The result points into the font's glyphs, so it must not
 * outlive the font.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"
#include "engine/ui/Markup.h"

#include <bit>

namespace Engine {

namespace {

// Lengths here are shares of the text's size.
constexpr float LineHeight = 1.2f;
constexpr float ShrinkStep = 0.94f;
constexpr float SmallestShare = 0.2f;
// From here on a line may break before any character, with no space needed.
constexpr char32_t FirstIdeograph = 0x2e80;

struct Letter {
    char32_t character = 0;
    const Glyph* glyph = nullptr;
    float advance = 0.0f;
    std::optional<Color> color;
};

// A half-open range of letters. The space at which a line wraps belongs to neither line.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
};

/// Takes one UTF-8 character off the front of `text`. Malformed bytes read as question marks.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(first);
    // The leading ones give the byte count and the mask keeps the payload: E4 B8 AD has length 3
    // and goes 0x4, 0x138, 0x4E2D.
    char32_t character = first & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text`, so the next call starts with it.
        if (text.empty() || (text.front() & 0xc0) != 0x80) {
            return U'?';
        }
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return length == 1 || length > 4 ? U'?' : character;
}

std::vector<Letter> ToLetters(std::string_view text, float tracking, Font& font) {
    std::vector<Letter> letters;
    for (TextRun run : ParseMarkup(text)) {
        while (!run.text.empty()) {
            const char32_t character = TakeCharacter(run.text);
            // Control characters borrow the space's glyph, but the letter keeps its own character,
            // by which BreakLines finds the line feeds.
            const Glyph& glyph = font.GlyphOf(std::max(character, U' '));
            letters.push_back({character, &glyph, glyph.advance + tracking, run.color});
        }
    }
    return letters;
}

/// A word longer than `maxWidth` is left whole.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float maxWidth) {
    std::vector<Line> lines;
    Line line;
    Line upToBreak;
    std::size_t afterBreak = 0;
    while (line.end < letters.size()) {
        const Letter& letter = letters[line.end];
        if (letter.character == U'\n') {
            lines.push_back(line);
            line = {line.end + 1, line.end + 1};
            continue;
        }
        if (letter.character == U' ' || letter.character >= FirstIdeograph) {
            upToBreak = line;
            afterBreak = line.end + (letter.character == U' ' ? 1 : 0);
        }
        // A break left over from an earlier line never lies past `line.begin`, so it is not used
        // twice. With advances of 0.5 and a width of 2, "ab cd" overflows at "d", ends the line
        // after "ab" and measures again from "c".
        if (line.width + letter.advance > maxWidth && upToBreak.end > line.begin) {
            lines.push_back(upToBreak);
            line = {afterBreak, afterBreak};
        } else {
            line.width += letter.advance;
            ++line.end;
        }
    }
    // Even an empty text gives one line, which HeightOf and the search for the widest line rely
    // on.
    lines.push_back(line);
    return lines;
}

float HeightOf(const std::vector<Line>& lines, const TextStyle& style) {
    return 1.0f + static_cast<float>(lines.size() - 1) * LineHeight * style.lineSpacing;
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vector2 box, Font& font) {
    // Thickened and outlined letters need more room than the typeface gives them.
    const float tracking = TextStyle::Weight + style.outline * 0.2f;
    const std::vector<Letter> letters = ToLetters(text, tracking, font);

    TextLayout layout{.size = style.size};
    std::vector<Line> lines;
    while (true) {
        lines = BreakLines(letters, style.wraps ? box.x / layout.size : std::numeric_limits<float>::infinity());
        const float width = std::ranges::max(lines, {}, &Line::width).width;
        const bool fits = width * layout.size <= box.x && HeightOf(lines, style) * layout.size <= box.y;
        // At the smallest size the text is set even if it still overflows. A size of 50 tries 50,
        // 47, 44.18 and so on.
        if (fits || !style.shrinksToFit || layout.size <= style.size * SmallestShare) {
            break;
        }
        layout.size *= ShrinkStep;
    }

    // Capitals and digits are what a label mostly holds, so it is they that are centred.
    const Vector2 point = PointOf(style.alignment);
    const float height = HeightOf(lines, style) * layout.size;
    // From the top of the block down to the first baseline. If capitals were 0.7 high, a single
    // line's baseline would be 0.15 of the size above its bottom.
    float baseline = (box.y - height) * point.y + height - (1.0f + Font::CapitalHeight) * 0.5f * layout.size;
    for (const Line& line : lines) {
        // Tracking is part of each advance, so half of it goes in front to keep the line centred.
        float x = (box.x - line.width * layout.size) * point.x + tracking * 0.5f * layout.size;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (letters[i].glyph->page) {
                layout.glyphs.push_back({letters[i].glyph, {x, baseline}, letters[i].color});
            }
            x += letters[i].advance * layout.size;
        }
        baseline -= LineHeight * style.lineSpacing * layout.size;
    }
    return layout;
}

} // namespace Engine
