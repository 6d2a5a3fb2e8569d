#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Prefab.h"
#include "snake/controller/ISnakeController.h"

namespace Engine {
class Collider;
class Material;
} // namespace Engine

namespace Configs {
struct MovementConfig;
struct SnakeConfig;
} // namespace Configs

namespace Infrastructure {
class CollisionHandler;
class ICoroutineRunnerService;
class VfxService;
class VibrationService;
} // namespace Infrastructure

namespace LevelElements {
class TriggersSequence;
}

namespace Snake {

class IMovementApplier;
class ISnakeMovement;
class SnakeLevel;
class SnakeModel;
class SnakeMovement;
class SnakePhysics;
class SnakeTriggers;
class SnakeView;

/// What the snakes of both modes have in common: their parts, the wiring between them, slicing and dying.
/// The constructor builds the model and the movement; that of a mode's controller goes on to set `_physics`, `_view`,
/// `_level` and `_movementApplier`. Both configurations must outlive the controller.
class SnakeControllerCore : public ISnakeController {
public:
    /// With fewer nodes, a snake that is being swallowed hides its level.
    static constexpr int NODES_THRESHOLD = 10;

    ~SnakeControllerCore() override;

    void Init() override;
    /// Ends the invincibility and the subscriptions, and disposes the view.
    void Dispose() override;
    void LateUpdate() final;

    virtual void SubscribeToEvents();
    virtual void UnsubscribeFromEvents();
    virtual void SetInputActive(bool isActive) = 0;

    /// Cuts the body off from this node on, never the head, and sets the level to what is left.
    void Slice(int startSlicingPartIndex);
    void MountToHead(const Engine::PrefabPtr& hat);
    void RemoveHat();
    void SetMaterial(std::shared_ptr<Engine::Material> headMat, std::shared_ptr<Engine::Material> bodyMat);
    /// Shows over the head whether what just happened was good or bad for the snake.
    void PlaySelectionEffect(bool isGood);

    const Configs::SnakeConfig& SnakeConfig() const { return _snakeConfig; }
    const Configs::MovementConfig& MovementConfig() const { return _movementConfig; }
    Engine::GameObject& Snake() const { return _snake; }
    SnakeModel& Model() const { return *_model; }
    SnakeView& View() const { return *_view; }
    SnakeLevel& Level() const { return *_level; }
    SnakeMovement& Movement() const { return *_movement; }
    SnakePhysics& Physics() const { return *_physics; }
    SnakeTriggers& Triggers() const;

protected:
    SnakeControllerCore(const Configs::MovementConfig& movementConfig, const Configs::SnakeConfig& snakeConfig,
                        Engine::GameObject& snake);

    /// The rest of a frame once the snake has been moved: body, parts, view, sensors.
    void StepBody();
    /// The head's up, read after the body's step.
    virtual Engine::Vector3 UpVector() const;

    virtual void SnakeDied();
    virtual void OnCollisionEnterTriggerHandler(Engine::Collider& /*other*/) {}
    /// Shows and signals the hit.
    virtual void OnDetectObstacle_Handler(Engine::Vector3 direction, Engine::Vector3 closestPoint);
    /// A slice has left more than a first level's body: `keptCount` against its `initNodesCount`.
    virtual void OnSliceSurvived(int /*keptCount*/, int /*initNodesCount*/) {}

    void HandleDamagers(Engine::Collider& other);
    /// The vibration and the effects of passing a gate.
    void PlayGateFeedback(const LevelElements::TriggersSequence& gate);

    Infrastructure::VfxService& _vfxService;
    Infrastructure::VibrationService& _vibrationService;
    Infrastructure::ICoroutineRunnerService& _coroutineRunner;

    std::unique_ptr<SnakeModel> _model;
    std::unique_ptr<SnakeMovement> _movement;
    std::unique_ptr<SnakePhysics> _physics;
    std::unique_ptr<SnakeView> _view;
    std::unique_ptr<SnakeLevel> _level;
    std::unique_ptr<IMovementApplier> _movementApplier;

private:
    void SnakeTriggers_OnSnakeMovementChanged(const std::shared_ptr<ISnakeMovement>& movement);
    void OnSnakeMovementChanged_Handler(ISnakeMovement* movement);
    void OnNodesCountChanged_Handler(int count);
    void OnFoodInsideArea_Handler(bool isInside);
    Engine::Routine Coroutine_Invincibility();

    const Configs::MovementConfig& _movementConfig;
    const Configs::SnakeConfig& _snakeConfig;
    Engine::GameObject& _snake;
    Engine::Ref<SnakeTriggers> _triggers;
    Engine::Ref<Infrastructure::CollisionHandler> _collisionHandler;
    Engine::RoutineHandle _invincibilityCoroutine;
    bool _isInvincible = false;
};

} // namespace Snake
