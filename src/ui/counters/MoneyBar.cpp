/*
 * Shows the saved coins while the bar is enabled and rewrites them whenever the currency event
 * fires. Enabling reads the balance afresh, which picks up changes made while the bar was off.
 */
#include "ui/counters/MoneyBar.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/helpers/StringEx.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void MoneyBar::Describe(Fields& fields) {
    fields("moneyText", _moneyText)("rootToBounce", _rootToBounce)("shouldPlayBounceEffect", _shouldPlayBounceEffect);
    fields("scaleMax", _scaleMax)("duration", _duration)("ease", _ease);
}

void MoneyBar::OnCreate() {
    // Taken before any bounce changes it, as each bounce starts from this scale and returns to it.
    _startScale = _rootToBounce->LocalScale();
}

void MoneyBar::OnEnable() {
    TinyPlayerData::OnCurrencyChanged.Add(this, &MoneyBar::OnCurrencyChanged_Handler);
    // The last bounce may have been cut short by hiding the bar.
    _rootToBounce->SetLocalScale(_startScale);
    RefreshText();
}

void MoneyBar::OnDisable() {
    TinyPlayerData::OnCurrencyChanged.Remove(this);
}

void MoneyBar::OnCurrencyChanged_Handler(int) {
    RefreshText();
    if (!_shouldPlayBounceEffect) {
        return;
    }
    // The old bounce ends first, or two would scale the same object. A _duration of 0.2 makes the
    // new one last 0.4.
    _bounceTween.Kill(true);
    _bounceTween = Tweens::MakeSequence(this)
                       .Append(Tweens::Scale(*_rootToBounce, _scaleMax, _duration).From(_startScale).SetEase(_ease))
                       .Append(Tweens::Scale(*_rootToBounce, _startScale, _duration).SetEase(_ease))
                       .SetLink(Host());
}

void MoneyBar::RefreshText() {
    _moneyText->SetText(StringEx::Kilo(TinyPlayerData::Coins()));
}

} // namespace UI
