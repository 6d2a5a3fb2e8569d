/*
 * Shows a destroyed pillar's payout as a short-lived label. The emitter instantiates the prefab
 * under a given root, and the label does the rest: OnCreate fills in the text, notes the scale and
 * scatters the label, then OnEnable plays the animation and destroys the object at its end.
 * OnCreate has to come first, since the animation grows to the scale noted there.
 */
#include "snake/pillars/MoneyEmitter.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/configs/GameConfig.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"

using namespace Engine;
using namespace Infrastructure;

namespace Snake {

namespace {

constexpr Vector2 MaxScatter{0.2f, 0.1f};

} // namespace

void MoneyEmitter::Describe(Fields& fields) {
    fields("moneyPlane", _moneyPlane);
}

void MoneyEffectsController::Describe(Fields& fields) {
    fields("moneyText", _moneyText)("uiRoot", _uiRoot)("canvasGroup", _canvasGroup);
    fields("fromOffset", _fromOffset)("toOffset", _toOffset);
    fields("moveDuration", _moveDuration)("scaleDuration", _scaleDuration)("fadeDuration", _fadeDuration);
    fields("moveEase", _moveEase)("scaleEase", _scaleEase);
}

void MoneyEffectsController::OnCreate() {
    const int coins = Resolve<ResourcesService>().GameConfig().SecondFinishConfig.CoinsCountForDestroyedPillar;
    _moneyText->SetText("+" + std::to_string(coins));
    _startScale = Host().LocalScale();
    // Clamping a point of the unit circle keeps labels near the root: (0.6, -0.05) becomes (0.2,
    // -0.05).
    const Vector2 point = Random().InsideUnitCircle();
    Host().Translate(
        {Math::Clamp(point.x, -MaxScatter.x, MaxScatter.x), Math::Clamp(point.y, -MaxScatter.y, MaxScatter.y), 0.0f});
}

void MoneyEffectsController::OnEnable() {
    // Both offsets count from the resting place, but _fromOffset is subtracted: at rest y = 0,
    // offsets of 1 and 2 make the label rise from -1 to 2.
    const Vector3 rest = _uiRoot->Host().LocalPosition();
    const Tween rise = Tweens::AnchorPos(*_uiRoot, (rest + _toOffset).XY(), _moveDuration);
    const Tween grow = Tweens::Scale(_uiRoot->Host(), _startScale, _scaleDuration);
    Tweens::MakeSequence(this)
        .Append(rise.From((rest - _fromOffset).XY()).SetEase(_moveEase))
        .Join(grow.From(Vector3::Zero).SetEase(_scaleEase))
        .Append(Tweens::Fade(*_canvasGroup, 0.0f, _fadeDuration))
        .SetLink(Host())
        .OnComplete([this] { Destroy(Host()); });
}

} // namespace Snake
