/*
 * Keeps one count-up at a time toward the CrusherCoins balance, started by a balance change while
 * enabled or by a landing icon.
 */
#include "ui/counters/UIGemsDataView.h"

#include "framework/data/TinyPlayerData.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

int UIGemsDataView::Amount() const {
    return TinyPlayerData::GetCurrency(CurrencyType::CrusherCoins);
}

void UIGemsDataView::OnCurrencyChanged_Handler(int) {
    // Two counts would write the same label. The new one gets a full second from the number on
    // display.
    _moneyIncreaseAnimation.Stop();
    _moneyIncreaseAnimation = StartCountUp();
}

void UIGemsDataView::OnCreate() {
    Instance = this;
    PulsingCounter::OnCreate();
}

void UIGemsDataView::OnEnable() {
    TinyPlayerData::OnAnyCurrencyChanged.Add(this, [this](CurrencyType type, int amount) {
        if (type == CurrencyType::CrusherCoins) {
            OnCurrencyChanged_Handler(amount);
        }
    });
}

void UIGemsDataView::OnDisable() {
    TinyPlayerData::OnAnyCurrencyChanged.Remove(this);
}

} // namespace UI
