/*
 * Pulses the icon in a coroutine while the tally of announced icons is above zero, and counts the
 * label up on request. Stopping the pulse puts the icon back at the scale taken in OnCreate.
 */
#include "ui/counters/PulsingCounter.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace UI {

void PulsingCounter::Describe(Fields& fields) {
    CurrencyCounter::Describe(fields);
    fields("coinsAmount", _label)("blinkScale", _blinkScale)("blinkSpeed", _blinkSpeed);
}

void PulsingCounter::OnCreate() {
    _startScale = Icon().LocalScale();
}

void PulsingCounter::Show() {
    // Must come first: the base Show stops all coroutines, after which StopBlinking would find
    // none running and leave the icon at a mid-pulse size.
    StopBlinking();
    CurrencyCounter::Show();
}

void PulsingCounter::OnCurrencyChanged_Handler(int) {
    StartCountUp();
}

void PulsingCounter::AddFlyCount(int count) {
    _flyAmount += count;
    Log::Info("FLYCOUNT {} {}", _flyAmount, count);
    if (_flyAmount <= 0) {
        StopBlinking();
    } else if (!_blinkCoroutine.IsRunning()) {
        _blinkCoroutine = StartCoroutine(Coroutine_Blink());
    }
}

void PulsingCounter::StopBlinking() {
    if (_blinkCoroutine.IsRunning()) {
        _blinkCoroutine.Stop();
        Icon().SetLocalScale(_startScale);
    }
}

Routine PulsingCounter::Coroutine_Blink() {
    const double startTime = Time::Now();
    while (true) {
        co_await EndOfFrame();
        // With the default fields the icon is 1.3 times its size after half a second and back
        // after one.
        const float phase = static_cast<float>(Time::Now() - startTime) * Math::Pi * _blinkSpeed;
        Icon().SetLocalScale(_startScale * (1.0f + _blinkScale * std::abs(std::sin(phase))));
    }
}

} // namespace UI
