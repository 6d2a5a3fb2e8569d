/*
 * Turns an image into textured quads for the painter. Paint may first shrink the rectangle to the
 * sprite's proportions; it then draws a partial radial fill as a fan of triangles, and anything
 * else as nine slices clipped to the filled part. Texture coordinates come from Map, which carries
 * a point from one rectangle to the matching place in another.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Painter.h"
#include "engine/ui/UiElements.h"

namespace Engine {

namespace {

// The smaller ratio wins, so the whole shape fits and sits in the middle: 100 by 50 in a 200 by
// 200 rectangle gets min(2, 4) = 2 and becomes 200 by 100.
Rect Fitted(const Rect& rect, Vector2 shape) {
    const Vector2 half = shape * (0.5f * std::min(rect.Size().x / shape.x, rect.Size().y / shape.y));
    return {rect.Center() - half, rect.Center() + half};
}

/// The point of `to` that corresponds to `point` of `from`.
Vector2 Map(Vector2 point, const Rect& from, const Rect& to) {
    const Vector2 offset = point - from.min;
    return to.min + Scale(to.Size(), {offset.x / from.Size().x, offset.y / from.Size().y});
}

bool HasArea(const Rect& rect) {
    return rect.Size().x > 0.0f && rect.Size().y > 0.0f;
}

/// The share of their size at which borders fit into `room`.
float ShareThatFits(float borders, float room) {
    // Borders of 40 in a room of 30 shrink to 0.75. Zero borders in zero room give 1, without a
    // division by zero.
    return borders > room ? room / borders : 1.0f;
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite)("borderScale", _borderScale)("preserveAspect", _preserveAspect);
    fields("fill", _fill)("fillAmount", _fillAmount);
}

void Image::Paint(Painter& painter, const Rect& rect) {
    if (!HasArea(rect)) {
        return;
    }
    const Rect area = _sprite && _preserveAspect ? Fitted(rect, _sprite->Size()) : rect;
    // A full radial fill hides nothing, so it takes the other branch, where FilledPart returns the
    // whole area and borders still work.
    if (_fill == ImageFill::Radial && _fillAmount < 1.0f) {
        PaintSector(painter, area);
    } else {
        PaintSlices(painter, area, FilledPart(area));
    }
}

Rect Image::FilledPart(const Rect& rect) const {
    // At a fill of 0.25, a width of 200 hides 150; only the edge opposite the starting side moves
    // in.
    const Vector2 hidden = rect.Size() * (1.0f - _fillAmount);
    Rect part = rect;
    if (_fill == ImageFill::FromLeft) {
        part.max.x -= hidden.x;
    } else if (_fill == ImageFill::FromRight) {
        part.min.x += hidden.x;
    } else if (_fill == ImageFill::FromBottom) {
        part.max.y -= hidden.y;
    } else if (_fill == ImageFill::FromTop) {
        part.min.y += hidden.y;
    }
    return part;
}

// A sprite without borders is the middle slice alone.
void Image::PaintSlices(Painter& painter, const Rect& rect, const Rect& shown) const {
    const Sprite::Borders border = _sprite ? _sprite->Border() : Sprite::Borders{};
    const Vector2 low{border.left, border.bottom};
    const Vector2 high{border.right, border.top};
    // Corners keep their shape in a low rectangle, and are squeezed only in a narrow one, such as a bar near zero.
    Vector2 scale;
    scale.y = _borderScale * ShareThatFits((low.y + high.y) * _borderScale, rect.Size().y);
    scale.x = scale.y * ShareThatFits((low.x + high.x) * scale.y, rect.Size().x);

    // Without a sprite a unit square stands in, so that Map has a size to divide by.
    const Rect sprite{{}, _sprite ? _sprite->Size() : Vector2{1.0f, 1.0f}};
    const Vector2 cuts[] = {rect.min, rect.min + Scale(low, scale), rect.max - Scale(high, scale), rect.max};
    const Vector2 uvs[] = {_uvRect.min, Map(low, sprite, _uvRect), Map(sprite.max - high, sprite, _uvRect),
                           _uvRect.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vector2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Rect slice = cell(cuts);
            const Rect part = Intersection(slice, shown);
            // Also drops the slices of zero width or height that missing borders leave, by whose
            // size Map would divide.
            if (HasArea(part)) {
                // Mapped from the whole slice and not from the clipped part, so a partial fill
                // cuts the picture off instead of squeezing it.
                const Rect uv{Map(part.min, slice, cell(uvs)), Map(part.max, slice, cell(uvs))};
                painter.AddRect(_sprite.get(), part, uv, GetColor());
            }
        }
    }
}

// A fan of triangles, one for each eighth of a turn, so that none of them spans a corner.
void Image::PaintSector(Painter& painter, const Rect& rect) const {
    constexpr int Eighths = 8;
    const auto edgePoint = [&](float eighths) {
        const float angle = eighths * 2.0f * Math::Pi / Eighths;
        const Vector2 ray{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the ray out to the rectangle's edge: one eighth
        // gives two equal components, hence half the size both ways, which is the top right
        // corner.
        return rect.Center() + Scale(rect.Size(), ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    const auto corner = [&](Vector2 point) { return Painter::Corner{point, Map(point, rect, _uvRect)}; };
    const float end = _fillAmount * Eighths;
    // A fill of 0.3 makes end 2.4, so the triangles stop at 1, 2 and 2.4. A fill of zero draws
    // none.
    for (float start = 0.0f; start < end; start += 1.0f) {
        const Painter::Corner last = corner(edgePoint(std::min(start + 1.0f, end)));
        // The last corner is given twice, which folds the quad into a triangle.
        painter.AddQuad(_sprite.get(), {corner(rect.Center()), corner(edgePoint(start)), last, last}, GetColor());
    }
}

} // namespace Engine
