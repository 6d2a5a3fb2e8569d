#pragma once

#include "ui/counters/PulsingCounter.h"

namespace UI {

/// The crusher-coin counter, which follows its balance by itself.
class UIGemsDataView final : public PulsingCounter {
public:
    static inline Engine::Ref<UIGemsDataView> Instance;

    int Amount() const override;
    void OnCurrencyChanged_Handler(int amount) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::RoutineHandle _moneyIncreaseAnimation;
};

} // namespace UI
