/*
 * Writes a balance on a label, either at once through Show or by a coroutine that counts to it.
 * WriteAmount records each number it writes, so a new count starts from what the player sees.
 */
#include "ui/counters/CurrencyCounter.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/helpers/StringEx.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

constexpr float CountUpSeconds = 1.0f;

} // namespace

void CurrencyCounter::Describe(Fields& fields) {
    fields("canvas", _canvas)("root", _root)("icon", _icon)("moneyParticlesTarget", _moneyParticlesTarget);
}

void CurrencyCounter::Show() {
    // A count still running would overwrite the balance written below.
    StopAllCoroutines();
    _isVisible = true;
    _root->SetActive(true);
    WriteAmount(Amount());
}

void CurrencyCounter::Hide() {
    _isVisible = false;
    _root->SetActive(false);
}

void CurrencyCounter::OverrideSorting(int sortingIndex) {
    _canvas->SetSortingOrder(sortingIndex);
    _canvas->SetOverrideSorting(sortingIndex != 0);
}

RoutineHandle CurrencyCounter::StartCountUp() {
    return StartCoroutine(Coroutine_CountUp(_prevAmount, Amount()));
}

void CurrencyCounter::WriteAmount(int amount) {
    _prevAmount = amount;
    _label->SetText(StringEx::Kilo(amount));
}

Routine CurrencyCounter::Coroutine_CountUp(int from, int to) {
    for (float t = Time::DeltaTime(); t < CountUpSeconds; t += Time::DeltaTime()) {
        // From 100 to 200, a quarter of a second in writes 125. The loop ends before the full
        // second, so the exact target is written after it.
        WriteAmount(Math::ToInt(std::lerp(double(from), double(to), double(t / CountUpSeconds))));
        co_await NextFrame();
    }
    WriteAmount(to);
}

} // namespace UI
