/*
 * Points at the nearest stickman, which a routine picks anew at intervals while the arrow is up.
 * Whenever one is eaten, the arrow object goes dark until the target is far enough away again.
 * Both routines run on a shared service, so Hide stops them itself and drops the event
 * subscription that Show made.
 */
#include "crusher/arrows/ArrowToClosestEnemy.h"

#include "crusher/arrows/ArrowMediator.h"
#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/level/CrusherLevelController.h"
#include "crusher/status/CrusherLevelStatus.h"
#include "framework/configs/GameConfig.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "framework/routines/ICoroutineRunnerService.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

namespace {

// In seconds. Between picks the arrow stays with its stickman, even if another comes nearer.
constexpr float PickInterval = 2.0f;

} // namespace

GameObject* ArrowToClosestEnemy::Target() const {
    // An eaten stickman is only switched off.
    return _target && _target->IsActiveInHierarchy() ? _target.Get() : nullptr;
}

void ArrowToClosestEnemy::Show() {
    AbstractArrow::Show();
    _pickRoutine = Resolve<ICoroutineRunnerService>().StartCoroutine(Coroutine_PickTarget());
    CrusherLevelStatus::OnEnemyEaten.Add(this, &ArrowToClosestEnemy::OnEnemyEaten_Handler);
}

void ArrowToClosestEnemy::Hide() {
    AbstractArrow::Hide();
    CrusherLevelStatus::OnEnemyEaten.Remove(this);
    _pickRoutine.Stop();
    _sleepRoutine.Stop();
}

void ArrowToClosestEnemy::OnCreate() {
    Instance = this;
    _farDistance = Resolve<ResourcesService>().GameConfig().FarDistanceToNearEnemy;
    Hide();
}

void ArrowToClosestEnemy::OnUpdate() {
    if (CrusherLevelController::Current()) {
        AbstractArrow::OnUpdate();
    } else {
        // Goes through the mediator and not straight to Hide, so that the current index is cleared
        // and a waiting arrow gets its turn. It also cancels a request of this arrow that is still
        // waiting.
        ArrowMediator::Instance->HideArrow(*this);
    }
}

void ArrowToClosestEnemy::OnEnemyEaten_Handler() {
    // Only the object is switched off. IsShowing stays true and the mediator still counts this
    // arrow as the current one.
    Arrow().SetActive(false);
    // Each meal restarts the wait, so two sleeps never run side by side.
    _sleepRoutine.Stop();
    _sleepRoutine = Resolve<ICoroutineRunnerService>().StartCoroutine(Coroutine_Sleep());
}

GameObject* ArrowToClosestEnemy::FindClosestEnemy() const {
    const auto& enemies = CrusherLevelController::Current()->Enemies;
    // Squared distances give the same order without a root. Unlike Distance(), they include
    // height. On a tie the earlier enemy in the list wins.
    const auto closest = std::ranges::min_element(enemies, {}, [position = Host().Position()](const auto& enemy) {
        return (enemy->Host().Position() - position).SqrMagnitude();
    });
    return closest == enemies.end() ? nullptr : &(*closest)->Host();
}

Routine ArrowToClosestEnemy::Coroutine_PickTarget() {
    while (true) {
        _target = FindClosestEnemy();
        co_await WaitSeconds(PickInterval);
    }
}

Routine ArrowToClosestEnemy::Coroutine_Sleep() {
    // Target() is tested first because Distance() dereferences it. With no target, or one within
    // the far distance, the arrow stays dark.
    co_await WaitUntil([this] { return Target() && Distance() > _farDistance; });
    Arrow().SetActive(true);
}

} // namespace Crusher
