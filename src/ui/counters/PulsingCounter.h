#pragma once

#include "ui/counters/CurrencyCounter.h"

namespace UI {

/// A counter at the top of the screen, whose icon pulses while currency is on its way to it.
class PulsingCounter : public CurrencyCounter {
public:
    void Describe(Engine::Fields& fields) override;

    void Show() override;
    /// Counts up to the saved balance, whatever the argument.
    virtual void OnCurrencyChanged_Handler(int amount);
    void ForceChangeCurrency(int amount) { WriteAmount(amount); }
    /// Announces icons that have taken off or, with a negative count, landed.
    void AddFlyCount(int count);

protected:
    void OnCreate() override;

private:
    void StopBlinking();
    Engine::Routine Coroutine_Blink();

    float _blinkScale = 0.3f;
    float _blinkSpeed = 1.0f;
    Engine::RoutineHandle _blinkCoroutine;
    Engine::Vector3 _startScale;
    int _flyAmount = 0;
};

} // namespace UI
