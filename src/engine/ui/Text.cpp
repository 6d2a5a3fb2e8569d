#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Painter.h"

namespace Engine {

namespace {

/// As a share of the size: what the glyphs' fields can give, less the room to smooth the edge in.
constexpr float WidestOutline = 0.16f;

} // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text)("size", _style.size)("align", _style.alignment)("lineSpacing", _style.lineSpacing);
    fields("wrap", _style.wraps)("shrink", _style.shrinksToFit);
    fields("outline", _style.outline)("outlineColor", _outlineColor)("shadow", _shadow);
    if (_style.outline < 0.0f || _style.outline > WidestOutline) {
        fields.Fail("the outline is a share of the size, from 0 to 0.16");
    }
}

void Text::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        _isLayoutStale = true;
    }
}

std::string Text::PlainText() const {
    std::string plain;
    for (const TextRun& run : ParseMarkup(_text)) {
        plain += run.text;
    }
    return plain;
}

void Text::Paint(Painter& painter, const Rect& rect) {
    if (_isLayoutStale || _laidOutSize != rect.Size()) {
        _layout = LayOutText(_text, _style, rect.Size(), painter.GetFont());
        _laidOutSize = rect.Size();
        _isLayoutStale = false;
    }
    // Layer by layer, or each letter's outline would cut into the one before it.
    const auto paintLayer = [&](float drop, float growth, auto colorOf) {
        const Vector2 origin = rect.min - Vector2{0.0f, drop * _layout.size};
        for (const PlacedGlyph& placed : _layout.glyphs) {
            painter.AddGlyph(*placed.glyph, origin + placed.pen, _layout.size, TextStyle::Weight + growth,
                             colorOf(placed));
        }
    };
    // The dark layers show through fading letters and would muddy them, so they fade sooner.
    const float opacity = Alpha() * painter.Alpha();
    const Color edge = _outlineColor.WithAlpha(_outlineColor.a * Alpha() * opacity * opacity);
    const auto edgeColor = [&](const PlacedGlyph&) { return edge; };
    if (_shadow != 0.0f) {
        paintLayer(_shadow, _style.outline, edgeColor);
    }
    if (_style.outline > 0.0f) {
        paintLayer(0.0f, _style.outline, edgeColor);
    }
    paintLayer(0.0f, 0.0f, [&](const PlacedGlyph& placed) {
        return placed.color ? placed.color->WithAlpha(placed.color->a * Alpha()) : GetColor();
    });
}

} // namespace Engine
