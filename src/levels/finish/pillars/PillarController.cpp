/*
 * Projectile hits lower the hit points, and a coroutine then moves the material's fill towards the
 * level that matches them. Reaching zero pays the coins and switches the colliders off at once,
 * while the collapse waits in a second coroutine until the fill has come down. The two coroutines
 * meet in _canBeDestroyed, which the dissolving sets and the collapse waits for. Initialize has to
 * come before the first hit, because damage is clamped to the maximum it stores.
 */
#include "levels/finish/pillars/PillarController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/configs/GameConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/helpers/Constants.h"
#include "framework/helpers/MathHelper.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "levels/finish/pillars/ConeBlendShapeController.h"
#include "snake/projectiles/Projectile.h"

using namespace Engine;
using namespace Infrastructure;

namespace LevelElements {

namespace {

constexpr std::string_view Fill = "_Fill";

} // namespace

void PillarController::Describe(Fields& fields) {
    fields("pillarModelRoot", _pillarModelRoot)("pillarMeshRenderer", _pillarMeshRenderer);
    fields("collisionHandler", _collisionHandler)("healthPointsText", _healthPointsText)("material", _material);
    fields("colliders", _colliders)("gapColliders", _gapColliders);
    fields("coneBlendShapeController", _coneBlendShapeController)("scaleDuration", _scaleDuration);
    fields("minFillAmount", _minFillAmount)("maxFillAmount", _maxFillAmount)("speed", _speed);
}

// Expects more than zero hit points: with zero, RefreshView would pay out and start the collapse
// straight away.
void PillarController::Initialize(int healthPoints) {
    _healthPoints = healthPoints;
    _maxHealth = healthPoints;
    RefreshFill();
    RefreshView();
}

// Replaces the renderer's whole set, so the fill is afterwards read from the new material.
void PillarController::SetMaterial(const MaterialPtr& newMaterial) {
    _pillarMeshRenderer->SetMaterials({newMaterial});
}

void PillarController::OnEnable() {
    _collisionHandler->OnEnterTrigger.Add(this, &PillarController::OnEnterTrigger_Handler);
}

void PillarController::OnDisable() {
    _collisionHandler->OnEnterTrigger.Remove(this);
}

void PillarController::OnEnterTrigger_Handler(Collider& other) {
    GameObject& projectile = other.Host();
    if (projectile.Layer() != Constants::PhysicsLayers::PROJECTILES) {
        return;
    }
    const double damage = projectile.RequireComponent<Snake::IDamager>().Damage();
    // Rounding down makes a fractional hit cost a whole point more: 10 points less 2.5 damage
    // leave 7. The clamp holds an overkill at 0.
    _healthPoints = Math::Clamp(Math::FloorToInt(_healthPoints - damage), 0, _maxHealth);
    projectile.SetActive(false);
    RefreshFill();
    RefreshView();
}

void PillarController::RefreshFill() {
    // Two dissolves at once would both write the fill, so the new one takes over from the level
    // the old one had reached.
    _dissolveCoroutine.Stop();
    const float fill = _pillarMeshRenderer->MaterialInstance()->GetFloat(Fill, _maxFillAmount);
    if (Math::Approximately(fill, _minFillAmount)) {
        _canBeDestroyed = true;
    } else {
        _dissolveCoroutine = Resolve<ICoroutineRunnerService>().StartCoroutine(Coroutine_Dissolve(fill));
    }
}

void PillarController::RefreshView() {
    _healthPointsText->SetText(std::to_string(_healthPoints));
    // The flag keeps the coins from being paid twice.
    if (_healthPoints > 0 || _isDestroyed) {
        return;
    }
    _collisionHandler->OnEnterTrigger.Remove(this);
    TinyPlayerData::AddCoins(Resolve<ResourcesService>().GameConfig().SecondFinishConfig.CoinsCountForDestroyedPillar);
    _isDestroyed = true;
    _healthPointsText->Host().SetActive(false);
    for (const auto* colliders : {&_colliders, &_gapColliders}) {
        for (const Ref<Collider>& collider : *colliders) {
            collider->SetEnabled(false);
        }
    }
    Resolve<ICoroutineRunnerService>().StartCoroutine(Coroutine_Destroy());
}

void PillarController::SetFill(float fill) {
    for (const MaterialPtr& material : _pillarMeshRenderer->MaterialInstances()) {
        material->SetFloat(Fill, fill);
    }
}

Routine PillarController::Coroutine_Dissolve(float oldFill) {
    // With fills from 0 to 1, a pillar at 5 of 20 points gets a target of 0.25.
    const float target = MathHelper::Remap(0.0f, static_cast<float>(_maxHealth), _minFillAmount, _maxFillAmount,
                                           static_cast<float>(_healthPoints));
    // Takes about 1 / _speed seconds whatever the distance, so a speed of 2 needs half a second.
    // The speed must be above zero, or t would never pass 1.
    for (float t = 0.0f; t <= 1.0f;) {
        SetFill(Math::Lerp(oldFill, target, t));
        t += Time::DeltaTime() * _speed;
        co_await EndOfFrame();
    }
    // The last step in the loop usually falls short of t = 1, so the exact target is set here.
    SetFill(target);
    _canBeDestroyed |= Math::Approximately(target, _minFillAmount);
}

Routine PillarController::Coroutine_Destroy() {
    co_await WaitUntil([&] { return _canBeDestroyed; });
    _pillarModelRoot->SetActive(false);
    GameObject& cone = _coneBlendShapeController->Host();
    cone.SetActive(true);
    _coneBlendShapeController->StartBlendShapeAnimation([&cone, duration = _scaleDuration] {
        Tweens::Scale(cone, 0.0f, duration).SetLink(cone).OnComplete([&cone] { cone.SetActive(false); });
    });
    // Raised as the cone's animation starts, without waiting for it to end.
    OnPillarDestroyed.Raise();
}

} // namespace LevelElements
