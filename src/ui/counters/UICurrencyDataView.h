#pragma once

#include "ui/counters/CurrencyCounter.h"

namespace Infrastructure {
enum class CurrencyType;
}

namespace UI {

/// A counter for any currency, shown from the start, which follows its balance by itself.
class UICurrencyDataView final : public CurrencyCounter {
public:
    void Describe(Engine::Fields& fields) override;

    int Amount() const override;
    void OnCurrencyChangedFast(int amount) { WriteAmount(amount); }

private:
    void OnCreate() override;

    Infrastructure::CurrencyType _currencyType{};
};

} // namespace UI
