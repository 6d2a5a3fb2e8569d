/*
 * Splits a reward over a pool of coins and flies them to the money counter. OnEnable fills the
 * pool, Init sets the amount, and Activate scatters the coins and launches them, so Init has to
 * come before Activate. Each coin runs its own tween sequence and pays its share when that
 * completes. The last one adds what the division left over and raises OnComplete. All coins share
 * _completedCount and _unusedCost, so a new launch should wait until the previous one has
 * completed.
 */
#include "levels/finish/money/MoneyParticles.h"

#include "engine/assets/Fields.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "ui/counters/UICoinDataView.h"

using namespace Engine;

namespace LevelElements {

using Infrastructure::TinyPlayerData;

void MoneyParticles::Settings::Describe(Fields& fields) {
    fields("particlesCount", ParticlesCount)("generationPoint", GenerationPoint);
    fields("generationSpreadCoefficient", GenerationSpreadCoefficient);
    fields("launchDelay", LaunchDelay)("phasesDelay", PhasesDelay);
    fields("jumpHeight", JumpHeight)("minJumpHeightCoeff", MinJumpHeightCoeff)("jumpDuration", JumpDuration);
    fields("jumpEase", JumpEase)("jumpRotation", JumpRotation);
    fields("fallOffset", FallOffset)("fallDuration", FallDuration)("fallEase", FallEase)("fallRotation", FallRotation);
    fields("toCounterDuration", ToCounterDuration)("toCounterRotation", ToCounterRotation);
    fields("toCounterScale", ToCounterScale);
}

void MoneyParticles::Describe(Fields& fields) {
    fields("moneyPrefab", _moneyPrefab)("preparedMoneyObjects", _preparedMoneyObjects)("settings", _settings);
}

void MoneyParticles::OnEnable() {
    // Prepared objects count toward the total: with 3 of them and 10 wanted, 7 are made. Enabling
    // again adds none.
    while (CoinCount() < _settings.ParticlesCount) {
        GameObject& coin = Instantiate(_moneyPrefab, _settings.GenerationPoint);
        coin.SetActive(false);
        coin.SetPosition(NewSpawnPoint());
        _preparedMoneyObjects.emplace_back(coin);
    }
}

void MoneyParticles::Init(int reward) {
    _unusedCost = reward;
    // Whole coins only: 100 over 30 objects gives 3 each and leaves 10 for the last one. The max
    // keeps an empty pool from dividing by zero.
    _objectCost = reward / std::max(CoinCount(), 1);
}

void MoneyParticles::Activate(GameObject& targetTransform) {
    _completedCount = 0;
    for (const Ref<GameObject>& coin : _preparedMoneyObjects) {
        coin->SetPosition(NewSpawnPoint());
    }
    _targetTransform = targetTransform;
    StartCoroutine(Coroutine_Launch());
}

Infrastructure::ResourcesService& MoneyParticles::GetResourcesService() const {
    return Infrastructure::Resolve<Infrastructure::ResourcesService>();
}

Vector3 MoneyParticles::NewSpawnPoint() const {
    const Vector2 spread = Random().InsideUnitCircle() * _settings.GenerationSpreadCoefficient;
    // The circle's y becomes z, so the coins scatter over a horizontal disc around the generation
    // point.
    return _settings.GenerationPoint->Position() + Vector3{spread.x, 0.0f, spread.y};
}

Vector3 MoneyParticles::TargetPoint() const {
    const Ray sight = Camera::Main()->ScreenPointToRay(_targetTransform->Position().XY());
    // The point on the line of sight through the counter that lies nearest the generation point.
    // Coins sent there line up with the counter on screen yet stay in the world.
    return sight.origin + Project(_settings.GenerationPoint->Position() - sight.origin, sight.direction);
}

Routine MoneyParticles::Coroutine_Launch() {
    for (const Ref<GameObject>& coin : _preparedMoneyObjects) {
        coin->SetActive(true);
        Animate(*coin);
        // Spaces the launches out: with a delay of 0.1, the tenth coin leaves about 0.9 seconds
        // after the first.
        co_await WaitSeconds(_settings.LaunchDelay);
    }
}

void MoneyParticles::Animate(GameObject& coin) {
    const Settings& settings = _settings;
    // One random share scales both height and time, so a coin that rises half as high also takes
    // half as long.
    const float share = Random().Range(settings.MinJumpHeightCoeff, 1.0f);
    const float jumpTime = share * settings.JumpDuration;
    const Vector3 top = coin.Position() + Host().Up() * (share * settings.JumpHeight);
    // Measured down from the top of the jump, not from the start, so an offset larger than the
    // jump ends below the spawn point.
    const Vector3 bottom = top - Host().Up() * settings.FallOffset;
    // Appended steps run in turn and joined ones alongside. The callback does not hold up the
    // sequence, so the coin turns and scales while the coroutine moves it, and it is the end of
    // the sequence that pays.
    Tweens::MakeSequence(this)
        .Append(Tweens::Move(coin, top, jumpTime).SetEase(settings.JumpEase))
        .Join(Tweens::LocalRotate(coin, settings.JumpRotation, jumpTime))
        .AppendInterval(settings.PhasesDelay)
        .Append(Tweens::Move(coin, bottom, settings.FallDuration).SetEase(settings.FallEase))
        .Join(Tweens::Rotate(coin, settings.FallRotation, settings.FallDuration))
        .AppendInterval(settings.PhasesDelay)
        .AppendCallback([this, &coin] { StartCoroutine(Coroutine_FlyToCounter(coin)); })
        .Append(Tweens::Rotate(coin, settings.ToCounterRotation, settings.FallDuration))
        .Join(Tweens::Scale(coin, settings.ToCounterScale, settings.FallDuration))
        .AppendInterval(settings.PhasesDelay)
        .SetLink(coin)
        .OnComplete([this, &coin] { OnParticleComplete(coin); });
}

Routine MoneyParticles::Coroutine_FlyToCounter(Ref<GameObject> coin) {
    const float speed = Distance(coin->Position(), TargetPoint()) / _settings.ToCounterDuration;
    for (float t = 0.0f; t <= 1.0f;) {
        co_await EndOfFrame();
        t += Time::DeltaTime() * speed;
        // The target is worked out anew each frame, so the coin follows the counter when the
        // camera moves. The start is the coin's current position, so steps at t 0.1 and 0.2 cover
        // 28 percent of the way to a fixed target, not 20.
        coin->SetPosition(Lerp(coin->Position(), TargetPoint(), t));
    }
    coin->SetPosition(_targetTransform->Position());
}

void MoneyParticles::OnParticleComplete(GameObject& particle) {
    particle.SetActive(false);
    TinyPlayerData::AddCoins(_objectCost);
    // Subtracted before the count is checked, so that with 100 over 30 coins the last one finds
    // exactly the remaining 10.
    _unusedCost -= _objectCost;
    if (++_completedCount == CoinCount()) {
        TinyPlayerData::AddCoins(_unusedCost);
        OnComplete.Raise();
    }
    // Refreshed after the remainder is added, so the last coin brings the counter to the full sum.
    UI::UICoinDataView::Instance->ForceChangeCurrency(TinyPlayerData::Coins());
}

} // namespace LevelElements
