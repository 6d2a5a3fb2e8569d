/*
 * Fades a message in and out with a coroutine that sets the alpha each frame. Show stops the
 * previous fade and hides the message first, so repeated calls restart it instead of running two
 * fades at once.
 */
#include "ui/widgets/CanvasTextMessage.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace UI {

void CanvasTextMessage::Describe(Fields& fields) {
    fields("messageType", _messageType)("back", _back)("text", _text)("time", _time);
}

void CanvasTextMessage::OnCreate() {
    // Must be read before SetColor overwrites it; later alphas are fractions of this one.
    _backAlpha = _back->Alpha();
    SetColor(0.0f);
}

void CanvasTextMessage::Show() {
    ForceHide();
    StartCoroutine(Coroutine_Show());
}

void CanvasTextMessage::ForceHide() {
    StopAllCoroutines();
    SetColor(0.0f);
}

void CanvasTextMessage::SetColor(float alpha) {
    _back->SetAlpha(_backAlpha * alpha);
    if (_text) {
        _text->SetAlpha(alpha);
    }
}

Routine CanvasTextMessage::Coroutine_Show() {
    for (float t = Time::DeltaTime(); t < _time; t += Time::DeltaTime()) {
        // Half a sine wave: with a time of 2, alpha is 0.71 at 0.5 s, 1 at 1 s and back near 0 at
        // the end.
        SetColor(std::sin(t * Math::Pi / _time));
        co_await EndOfFrame();
    }
    SetColor(0.0f);
}

} // namespace UI
