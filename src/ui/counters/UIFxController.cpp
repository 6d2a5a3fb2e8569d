/*
 * Animates a currency reward in two stages: icons spawn at one point and scatter around it, then
 * all of them fly to the target. TransferCurrency builds the scatter and keeps the icons and
 * callbacks in a Flight, which the end of the scatter hands to Fly. TransferToCounter takes the
 * same path, with a counter's target and a refresh of that counter on each landing. No balance is
 * credited here.
 */
#include "ui/counters/UIFxController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "framework/data/GameEnums.h"
#include "framework/feedback/VibrationService.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/counters/UIGemsDataView.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

constexpr float BurstRadius = 100.0f;
constexpr float MinMoveSeconds = 0.1f;
constexpr float MaxMoveSeconds = 0.85f;

Tween MoveIcon(GameObject& icon, Vector2 to) {
    // The random time spreads out icons that start together: one may arrive after 0.1 seconds and
    // another after 0.85.
    return Tweens::Move(icon, Vector3::FromXY(to), Random().Range(MinMoveSeconds, MaxMoveSeconds));
}

} // namespace

struct UIFxController::Flight {
    std::vector<Ref<GameObject>> icons;
    Vector2 target;
    Action onCurrencyReachedTarget;
    Action onComplete;
};

void UIFxController::Describe(Fields& fields) {
    fields("coinPrefab", _coinPrefab)("gemsPrefab", _gemsPrefab)("openShopFX", _openShopFX);
    fields("coinsContainer", _coinsContainer)("particlesCount", _particlesCount);
}

void UIFxController::TransferCurrency(CurrencyType type, Vector2 startPosition, Vector2 targetPosition,
                                      Action onCurrencyReachedTarget, Action onComplete) {
    // The callbacks move into the Flight because the tweens outlive this call.
    Flight flight{{}, targetPosition, std::move(onCurrencyReachedTarget), std::move(onComplete)};
    const Sequence burst = Tweens::MakeSequence(this);
    for (int i = 0; i < _particlesCount; ++i) {
        GameObject& icon = Instantiate(type == CurrencyType::Coins ? _coinPrefab : _gemsPrefab, _coinsContainer);
        icon.SetPosition(Vector3::FromXY(startPosition));
        burst.Insert(0.0f, MoveIcon(icon, startPosition + Random().InsideUnitCircle() * BurstRadius));
        flight.icons.emplace_back(icon);
    }
    // The scatter ends with its slowest icon, so none flies on ahead of the others.
    burst.OnComplete([this, flight = std::move(flight)] { Fly(flight); });
}

void UIFxController::TransferToCounter(CurrencyType type, Vector2 startPosition, Action onComplete) {
    // Every type except Coins goes to the gems counter. The cast gives both branches one type.
    PulsingCounter& counter = type == CurrencyType::Coins ? static_cast<PulsingCounter&>(*UICoinDataView::Instance)
                                                          : *UIGemsDataView::Instance;
    // The balance is read at each landing, so it must be saved by then for the counter to reach
    // it.
    const auto refresh = Guard(&counter, [&counter] { counter.OnCurrencyChanged_Handler(counter.Amount()); });
    TransferCurrency(type, startPosition, counter.MoneyParticlesTarget().Position().XY(), refresh,
                     std::move(onComplete));
}

void UIFxController::Fly(const Flight& flight) {
    const Sequence sequence = Tweens::MakeSequence(this);
    for (const Ref<GameObject>& icon : flight.icons) {
        const auto land = [icon, onReached = flight.onCurrencyReachedTarget] {
            Destroy(*icon);
            if (onReached) {
                onReached();
            }
        };
        sequence.Insert(0.0f, MoveIcon(*icon, flight.target).OnComplete(land));
    }

    // The vibration loop has no end of its own, so its handle goes to the completion callback,
    // which stops it.
    const RoutineHandle haptics = Resolve<ICoroutineRunnerService>().StartCoroutine(Coroutine_Vibrate());
    sequence.OnComplete([haptics, onComplete = flight.onComplete] {
        haptics.Stop();
        if (onComplete) {
            onComplete();
        }
    });
}

Routine UIFxController::Coroutine_Vibrate() {
    VibrationService& vibration = Resolve<VibrationService>();
    while (true) {
        vibration.Vibrate(VibrationPlaceType::UIMoney);
        co_await NextFrame();
    }
}

} // namespace UI
