#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;

/// The target of the first four is the rectangle's object, so `Tweens::Kill(&rect.Host())` ends them together with its
/// moves and scalings. The target of the others is the component.
namespace Tweens {

Tween AnchorPos(RectTransform& rect, Vector2 to, float seconds);
Tween AnchorPosY(RectTransform& rect, float to, float seconds);
Tween SizeDelta(RectTransform& rect, Vector2 to, float seconds);
Tween Fade(Graphic& graphic, float to, float seconds);
Tween Fade(CanvasGroup& group, float to, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);

} // namespace Tweens

} // namespace Engine
