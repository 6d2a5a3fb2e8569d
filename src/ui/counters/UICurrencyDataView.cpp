/*
 * Binds a counter to one configured currency and counts up whenever that currency changes while
 * the counter is visible.
 */
#include "ui/counters/UICurrencyDataView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/data/TinyPlayerData.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void UICurrencyDataView::Describe(Fields& fields) {
    CurrencyCounter::Describe(fields);
    fields("currencyType", _currencyType)("currencyAmount", _label);
}

int UICurrencyDataView::Amount() const {
    return TinyPlayerData::GetCurrency(_currencyType);
}

void UICurrencyDataView::OnCreate() {
    Show();
    TinyPlayerData::OnAnyCurrencyChanged.Add(this, [this](CurrencyType type, int) {
        // A hidden counter can skip the change, since Show writes the current balance at once.
        if (type == _currencyType && IsVisible()) {
            StartCountUp();
        }
    });
}

} // namespace UI
