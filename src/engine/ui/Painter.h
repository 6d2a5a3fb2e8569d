#pragma once

#include "engine/render/QuadBatch.h"

namespace Engine {

class Font;
struct Glyph;

/// Takes the shapes of one graphic, in its object's own space, to a batch of quads.
class Painter {
public:
    struct Corner {
        Vector2 position;
        Vector2 uv;
    };

    Painter(QuadBatch& batch, Font& font, const Matrix4& localToWorld, float alpha)
        : _batch(batch), _font(font), _localToWorld(localToWorld), _alpha(alpha) {}

    Font& GetFont() const { return _font; }
    /// That of the groups above, by which every colour given here is multiplied.
    float Alpha() const { return _alpha; }

    void AddQuad(const Texture* texture, const std::array<Corner, 4>& corners, Color color);
    void AddRect(const Texture* texture, const Rect& rect, const Rect& uv, Color color);
    /// `growth` moves the glyph's edge outwards, by a share of `size`.
    void AddGlyph(const Glyph& glyph, Vector2 pen, float size, float growth, Color color);

private:
    Quad ToQuad(const std::array<Corner, 4>& corners, Color color) const;

    QuadBatch& _batch;
    Font& _font;
    Matrix4 _localToWorld;
    float _alpha;
};

} // namespace Engine
