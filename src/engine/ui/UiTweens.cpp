/*
 * Builds tweens for UI properties out of a pair of lambdas, one reading the current value and one
 * writing the next, which are handed to the general Vector, Float and Tint tweens together with a
 * target and a duration.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweens {

namespace {

// The getter and setter come as member pointers, so position and size share this code. Values
// travel as Vector3 because that is what Vector takes, and z is dropped on writing.
Tween RectVector(Ref<RectTransform> rect, Vector2 (RectTransform::*get)() const, void (RectTransform::*set)(Vector2),
                 Vector2 to, float seconds) {
    const auto read = [=] { return Vector3::FromXY((*rect.*get)()); };
    const auto write = [=](Vector3 value) { (*rect.*set)(value.XY()); };
    return Vector(&rect->Host(), read, write, Vector3::FromXY(to), seconds);
}

Tween AnchorAxis(Ref<RectTransform> rect, float Vector2::*axis, float to, float seconds) {
    const auto read = [=] { return rect->AnchoredPosition().*axis; };
    const auto write = [=](float value) {
        // The position is read afresh on each write and only one axis replaced, so another tween
        // may move the other axis meanwhile.
        Vector2 position = rect->AnchoredPosition();
        position.*axis = value;
        rect->SetAnchoredPosition(position);
    };
    return Float(&rect->Host(), read, write, to, seconds);
}

// A template because it needs only Alpha and SetAlpha, which lets Graphic and CanvasGroup share
// it. The lambdas hold a plain reference, so they must not run once the target is gone.
template <class Target>
Tween Alpha(Target& target, float to, float seconds) {
    const auto read = [&target] { return target.Alpha(); };
    const auto write = [&target](float alpha) { target.SetAlpha(alpha); };
    return Float(&target, read, write, to, seconds);
}

} // namespace

Tween AnchorPos(RectTransform& rect, Vector2 to, float seconds) {
    return RectVector(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween AnchorPosY(RectTransform& rect, float to, float seconds) {
    return AnchorAxis(rect, &Vector2::y, to, seconds);
}

Tween SizeDelta(RectTransform& rect, Vector2 to, float seconds) {
    return RectVector(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

Tween Fade(Graphic& graphic, float to, float seconds) {
    return Alpha(graphic, to, seconds);
}

Tween Fade(CanvasGroup& group, float to, float seconds) {
    return Alpha(group, to, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
    const auto read = [&graphic] { return graphic.GetColor(); };
    const auto write = [&graphic](Color color) { graphic.SetColor(color); };
    // Five arguments select the general overload, not this function again.
    return Tint(&graphic, read, write, to, seconds);
}

} // namespace Engine::Tweens
