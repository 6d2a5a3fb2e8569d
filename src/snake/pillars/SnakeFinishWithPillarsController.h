#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "snake/controller/ISnakeController.h"
#include "snake/pillars/SnakeFinishEffects.h"
#include "snake/player/PlayerInputHandler.h"

namespace Configs {
struct MovementConfig;
struct SnakeConfig;
} // namespace Configs

namespace Snake {

class IMovementApplier;
class ISnakeMovement;
class SnakeTriggers;
class SnakeView;
class Thrower;

struct FinishWithPillarsControllerArguments {
    const Configs::MovementConfig& MovementConfig;
    const Configs::SnakeConfig& SnakeConfig;
    Engine::GameObject& Snake;
    SnakeModel& Model;
    SnakeMovement& Movement;
    SnakeView& View;
    SnakeLevel& Level;
    const Configs::SecondFinishConfig& SecondFinishConfig;
    /// Called with false, after the other, when a pillar has stopped the snake.
    std::function<void(bool)> OnFinishCompletedCallback;
    Engine::Action OnObstacleCollisionCallback;
};

/// The player's snake among the pillars: it runs on by itself and spends a level on each volley. With nothing left to
/// shoot it speeds up, and the first pillar that it meets head-on stops it.
class SnakeFinishWithPillarsController final : public ISnakeController {
public:
    static constexpr int LEVEL_TO_ADD_FOR_CAMERA_OFFSET = 15;

    explicit SnakeFinishWithPillarsController(FinishWithPillarsControllerArguments arguments);
    ~SnakeFinishWithPillarsController() override;

    void Init() override;
    void Update() override;
    void LateUpdate() override;
    void Dispose() override;

    SnakeLevel& Level() const { return _arguments.Level; }
    SnakeView& View() const { return _arguments.View; }
    SnakeModel& Model() const { return _arguments.Model; }

    void StopThrowMechanic();
    /// Has no effect on a speeding up that has already been set off.
    void BlockSpeedIncreasing() { _canIncreaseSpeed = false; }
    void EmitMoneyParticles() const;

private:
    void SnakeTriggers_OnSnakeMovementChanged(const std::shared_ptr<ISnakeMovement>& movement);
    void OnSnakeMovementChanged_Handler(ISnakeMovement* movement);
    void OnDetectObstacle_Handler(Engine::Vector3 direction, Engine::Vector3 closestPoint);
    void OnBulletThrowed_Handler();
    void OnLevelChanged_Handler(int level);
    void OnSnakeDied_Handler();

    void StopAtPillar();
    Engine::Routine Coroutine_IncreaseSpeed();

    FinishWithPillarsControllerArguments _arguments;
    Engine::Ref<SnakeTriggers> _triggers;
    Engine::Ref<Thrower> _thrower;
    PlayerNonStopInputHandler _inputHandler;
    std::unique_ptr<IMovementApplier> _movementApplier;
    SnakeFinishEffects _snakeEffects;
    Engine::Tween _openMouth;
    bool _canIncreaseSpeed = true;
};

} // namespace Snake
