/*
 * Wires a snake's model, movement, physics, view, level and sensors together through events.
 * Sensor and collision events come in, the handlers pass them to the movement, the view or the
 * level, and the level's own events lead on to OnSnakeDied and OnSnakeLevelChanged. StepBody
 * carries a frame's movement from the model to the other parts, and LateUpdate then applies the
 * mesh. Init uses parts that only the derived constructor makes.
 */
#include "snake/controller/SnakeControllerCore.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/feedback/VfxService.h"
#include "framework/feedback/VibrationService.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "levels/common/Damager.h"
#include "levels/road/TriggersSequence.h"
#include "snake/config/SnakeConfig.h"
#include "snake/head/SnakeHead.h"
#include "snake/level/SnakeLevel.h"
#include "snake/model/SnakeModel.h"
#include "snake/movement/MovementAppliers.h"
#include "snake/movement/PathSnakeMovement.h"
#include "snake/movement/SnakeMovement.h"
#include "snake/physics/SnakePhysics.h"
#include "snake/triggers/SnakeTriggers.h"
#include "snake/view/SnakeView.h"

namespace Snake {

using namespace Engine;
using namespace Infrastructure;

namespace {

constexpr float SelectionEffectSize = 0.75f;

} // namespace

// Members are built in the order the class declares them, whatever the order here.
// `_coroutineRunner` must therefore stay declared ahead of `_movement`, which uses it, and the
// model and movement are given the parameters because `_snakeConfig` and `_snake` are not bound
// yet at that point.
SnakeControllerCore::SnakeControllerCore(const Configs::MovementConfig& movementConfig,
                                         const Configs::SnakeConfig& snakeConfig, GameObject& snake)
    : _vfxService(Resolve<VfxService>()), _vibrationService(Resolve<VibrationService>()),
      _coroutineRunner(Resolve<ICoroutineRunnerService>()), _model(std::make_unique<SnakeModel>(snake, snakeConfig)),
      _movement(
          std::make_unique<SnakeMovement>(_coroutineRunner, snake, movementConfig, snakeConfig.DiameterMultiplier())),
      _movementConfig(movementConfig), _snakeConfig(snakeConfig), _snake(snake),
      _triggers(snake.RequireComponent<SnakeTriggers>()),
      _collisionHandler(snake.RequireComponent<CollisionHandler>()) {}

// Defined here, where the part types are complete, because the header only forward-declares them
// and unique_ptr needs the full type to delete.
SnakeControllerCore::~SnakeControllerCore() = default;

void SnakeControllerCore::Init() {
    // Subscribing comes first, so anything the parts raise while they initialize below is already
    // heard. The call is virtual, so a derived controller's extra subscriptions are made here too.
    SubscribeToEvents();
    _model->Initialize();
    _view->Initialize();
    _level->Initialize(_snakeConfig.DefaultLevel);
    _triggers->Initialize();
}

void SnakeControllerCore::Dispose() {
    _invincibilityCoroutine.Stop();
    UnsubscribeFromEvents();
    _view->Dispose();
}

void SnakeControllerCore::LateUpdate() {
    // UpdateView runs earlier, inside StepBody, and leaves the mesh changes to be applied here.
    _view->ApplyMeshChanges();
}

void SnakeControllerCore::SubscribeToEvents() {
    _triggers->OnSnakeMovementChanged.Add(this, &SnakeControllerCore::SnakeTriggers_OnSnakeMovementChanged);
    _triggers->OnFoodInsideArea.Add(this, &SnakeControllerCore::OnFoodInsideArea_Handler);
    _triggers->OnDetectObstacle.Add(this, &SnakeControllerCore::OnDetectObstacle_Handler);
    _collisionHandler->OnEnterTrigger.Add(this, &SnakeControllerCore::OnCollisionEnterTriggerHandler);
    _model->OnNodesCountChanged.Add(this, &SnakeControllerCore::OnNodesCountChanged_Handler);
    _level->OnSnakeDied.Add(this, &SnakeControllerCore::SnakeDied);
    // The lambda is registered under `this` like the member handlers, which lets
    // UnsubscribeFromEvents remove it by owner.
    _level->OnLevelChanged.Add(this, [this](int level) { OnSnakeLevelChanged.Raise(level); });
    _movement->OnSnakeMovementChanged.Add(this, &SnakeControllerCore::OnSnakeMovementChanged_Handler);
}

void SnakeControllerCore::UnsubscribeFromEvents() {
    _triggers->OnSnakeMovementChanged.Remove(this);
    // Added by SnakeControllerBase and not by SubscribeToEvents above, but removed here with the
    // rest.
    _triggers->OnSnakeEnemy.Remove(this);
    _triggers->OnFoodInsideArea.Remove(this);
    _triggers->OnDetectObstacle.Remove(this);
    _collisionHandler->OnEnterTrigger.Remove(this);
    _model->OnNodesCountChanged.Remove(this);
    _level->OnSnakeDied.Remove(this);
    _level->OnLevelChanged.Remove(this);
    _movement->OnSnakeMovementChanged.Remove(this);
}

void SnakeControllerCore::Slice(int startSlicingPartIndex) {
    _vibrationService.Vibrate(VibrationPlaceType::SnakeSlice);
    const SnakeNodes& nodes = _model->Nodes();
    // An index of 0 or less becomes 1, so the head is never cut off, and one past the end becomes
    // the node count.
    const int cut = Math::Clamp(startSlicingPartIndex, 1, static_cast<int>(nodes.size()));
    // The view needs the nodes as they are before the model is cut, so this must stay ahead of
    // StartSlicing.
    _view->Slice(nodes, cut);
    _model->RemoveAllEffectSyncNodes();
    _model->StartSlicing(cut);

    const int initNodes = _snakeConfig.InitNodesCount();
    const int perLevel = _snakeConfig.LengthForOneLevel();
    // With 10 initial nodes a cut at 9 passes this test, since 10 >= 10. A cut at 8 does not: it
    // sends a level 1 snake to level 0 and any other back to level 1.
    if (cut + 1 >= initNodes) {
        OnSliceSurvived(cut + 1, initNodes);
        _level->ChangeSnakeLevel(std::max(1, (cut + 1 - initNodes - perLevel) / perLevel));
    } else if (_level->CurrentSnakeLevel() == 1) {
        Log::Info("[SLICE] should die");
        // Death is not raised here. SnakeDied runs when the level raises its own OnSnakeDied.
        _level->ChangeSnakeLevel(0);
    } else {
        _level->ChangeSnakeLevel(1);
        // Tops the body up to a first level's length: with 10 initial nodes and 6 in `nodes` by
        // now, 4 are added.
        _model->AddNodesFromEnd(initNodes - static_cast<int>(nodes.size()));
        Log::Info("[SLICE] should grow after slice");
    }
}

void SnakeControllerCore::MountToHead(const PrefabPtr& hat) {
    _view->MountHat(hat);
    _vibrationService.Vibrate(VibrationPlaceType::Hat);
}

void SnakeControllerCore::RemoveHat() {
    _view->RemoveHat();
}

void SnakeControllerCore::SetMaterial(std::shared_ptr<Material> headMat, std::shared_ptr<Material> bodyMat) {
    _view->SetMaterial(std::move(bodyMat), std::move(headMat));
}

SnakeTriggers& SnakeControllerCore::Triggers() const {
    return *_triggers;
}

void SnakeControllerCore::PlaySelectionEffect(bool isGood) {
    const char* key = isGood ? Constants::Effects::GOOD_SELECTION : Constants::Effects::BAD_SELECTION;
    _vfxService.SpawnEffectToPosition(key, _view->Head().UpwardEffectRoot().Position() + Vector3::Back, true)
        .SetSize(_model->NodeScaleMultiplier() * SelectionEffectSize, true)
        .Play();
}

// Call it after the snake has been moved. The model goes first because the physics, the view and
// the sensors' direction all take their state from it.
void SnakeControllerCore::StepBody() {
    _model->Simulate(Time::DeltaTime());
    _physics->Update();
    _view->UpdateView(_model->Nodes(), UpVector());
    _triggers->UpdatePosition(_snake.Position());
    _triggers->UpdateDirection(_model->Direction());
}

Vector3 SnakeControllerCore::UpVector() const {
    return _model->GetUpVector();
}

void SnakeControllerCore::SnakeDied() {
    _model->SetEffectsActive(false);
    // Input is switched off before the event is raised, so listeners find a snake that no longer
    // takes steering.
    SetInputActive(false);
    OnSnakeDied.Raise();
}

void SnakeControllerCore::OnDetectObstacle_Handler(Vector3 /*direction*/, Vector3 closestPoint) {
    _vfxService.SpawnEffectToPosition(Constants::Effects::HIT, closestPoint, true);
    _vibrationService.Vibrate(VibrationPlaceType::ObstaclesHit);
}

void SnakeControllerCore::HandleDamagers(Collider& other) {
    // While the flag is set damagers are ignored, and colliders without a Damager never slice.
    if (_isInvincible || !other.Host().GetComponent<LevelElements::Damager>()) {
        return;
    }
    Slice(_model->FindPartIndex(&other.Host()));
    _invincibilityCoroutine = _coroutineRunner.StartCoroutine(Coroutine_Invincibility());
}

void SnakeControllerCore::PlayGateFeedback(const LevelElements::TriggersSequence& gate) {
    _vibrationService.Vibrate(VibrationPlaceType::Gates);
    // A gate that negates shows the bad effect, any other the good one.
    PlaySelectionEffect(!gate.IsNegateEffect());
    _vfxService.SpawnEffectToPosition(Constants::Effects::GET_HAT, gate.Host().Position(), true).Play();
}

void SnakeControllerCore::SnakeTriggers_OnSnakeMovementChanged(const std::shared_ptr<ISnakeMovement>& movement) {
    // A path movement takes over as modifier at once. Anything else, a null movement included,
    // fails the cast and is tried as a pipe, with the body's diameter: a node scale of 1.5 and a
    // multiplier of 2 give 3.
    if (dynamic_cast<PathSnakeMovement*>(movement.get())) {
        _movement->SetModifierUntilComplete(movement);
    } else {
        _movement->TryEnterPipe(movement, _model->NodeScaleMultiplier() * _snakeConfig.DiameterMultiplier());
    }
}

void SnakeControllerCore::OnSnakeMovementChanged_Handler(ISnakeMovement* movement) {
    AdaptToMovement(movement, _snake, *_model, _movementApplier);
}

void SnakeControllerCore::OnNodesCountChanged_Handler(int count) {
    _physics->Refresh(count);
    // The applier's type is tested at each change, as it tells which way the snake is going now. A
    // count of 9 hides the plane and 10 does not.
    if (count < NODES_THRESHOLD && dynamic_cast<BackwardMovementApplier*>(_movementApplier.get())) {
        _level->SetLevelPlaneActive(false);
    }
}

void SnakeControllerCore::OnFoodInsideArea_Handler(bool isInside) {
    if (isInside) {
        _view->OpenMouth();
    } else {
        _view->CloseMouth();
    }
}

Routine SnakeControllerCore::Coroutine_Invincibility() {
    _isInvincible = true;
    // The routine is suspended here without blocking the frame, and the flag stays set until it
    // resumes.
    co_await WaitSeconds(_snakeConfig.InvincibilityAfterSlice);
    _isInvincible = false;
}

} // namespace Snake
