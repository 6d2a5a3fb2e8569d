#pragma once

#include "engine/math/Geometry.h"

#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class GameObject;

/// A shown object of a canvas, with what it inherits from above. Drawing and pressing both go by these, so what is on
/// top for the eye is on top for the finger. Good until the scene next changes.
struct UiElement {
    GameObject* object = nullptr;
    /// In the object's own space.
    Rect rect;
    /// On the screen.
    std::optional<Rect> clip;
    float alpha = 1.0f;
    bool takesPresses = true;
    int sortingOrder = 0;

    /// The upright rectangle round it on the screen, before clipping.
    Rect ScreenBounds() const;
    /// Whether any of it is within the screen and the clip.
    bool IsOnScreen() const;
    bool Contains(Vector2 screenPoint) const;
};

/// Its size is negative along an axis on which the two lie apart.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// From back to front.
using UiElements = std::vector<UiElement>;

/// Replaces `elements` with those of every canvas that covers the screen.
void CollectScreenElements(UiElements& elements);
/// Replaces `elements` with those of one outermost canvas.
void CollectElements(const Canvas& canvas, UiElements& elements);

} // namespace Engine
