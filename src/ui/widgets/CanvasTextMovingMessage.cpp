/*
 * Moves a rectangle along a curve from a coroutine that restarts on each Show. Position depends on
 * elapsed time alone, so stopping midway needs no cleanup beyond setting time 0.
 */
#include "ui/widgets/CanvasTextMovingMessage.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace UI {

void CanvasTextMovingMessage::Describe(Fields& fields) {
    fields("rect", _rect)("posHide", _posHide)("posShow", _posShow)("moveCurve", _moveCurve)("time", _time);
    fields.Action("Show", this, &CanvasTextMovingMessage::Show);
}

void CanvasTextMovingMessage::Show() {
    StopAllCoroutines();
    StartCoroutine(Coroutine_Show());
}

void CanvasTextMovingMessage::ForceHide() {
    StopAllCoroutines();
    SetPosition(0.0f);
}

void CanvasTextMovingMessage::SetPosition(float seconds) {
    // The curve's value is the blend between the two places: 0 is hidden, 1 is shown.
    _rect->SetAnchoredPosition(Lerp(_posHide, _posShow, _moveCurve.Evaluate(Math::Clamp01(seconds / _time))));
}

Routine CanvasTextMovingMessage::Coroutine_Show() {
    for (float t = Time::DeltaTime(); t < _time; t += Time::DeltaTime()) {
        SetPosition(t);
        co_await NextFrame();
    }
    // Returns to the curve's start, so a curve that ends elsewhere makes the message jump here.
    SetPosition(0.0f);
}

} // namespace UI
