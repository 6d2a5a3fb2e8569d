#include "engine/ui/Painter.h"

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace Engine {

namespace {

/// Room left round a glyph for smoothing its edge, as a share of its size.
constexpr float GlyphFringe = 0.06f;

std::array<Painter::Corner, 4> CornersOf(const Rect& rect, const Rect& uv) {
    return {{{rect.min, uv.min},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}},
             {rect.max, uv.max},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}}}};
}

} // namespace

void Painter::AddQuad(const Texture* texture, const std::array<Corner, 4>& corners, Color color) {
    _batch.Add(texture, ToQuad(corners, color));
}

void Painter::AddRect(const Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    AddQuad(texture, CornersOf(rect, uv), color);
}

void Painter::AddGlyph(const Glyph& glyph, Vector2 pen, float size, float growth, Color color) {
    // Every pixel of a quad costs, so the part of the field that this growth does not reach is trimmed.
    const float trim = std::max(Font::Reach - growth - GlyphFringe, 0.0f);
    const Vector2 inset{trim, trim};
    const Vector2 uvInset = inset * (glyph.uv.Size().x / glyph.bounds.Size().x);
    const Rect rect{pen + (glyph.bounds.min + inset) * size, pen + (glyph.bounds.max - inset) * size};
    Quad quad = ToQuad(CornersOf(rect, {glyph.uv.min + uvInset, glyph.uv.max - uvInset}), color);
    for (QuadVertex& vertex : quad) {
        vertex.threshold = Font::LevelAt(growth);
    }
    _batch.Add(glyph.page, quad);
}

Quad Painter::ToQuad(const std::array<Corner, 4>& corners, Color color) const {
    color.a *= _alpha;
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {_localToWorld.MultiplyPoint(Vector3::FromXY(corners[i].position)), corners[i].uv, color};
    }
    return quad;
}

} // namespace Engine
