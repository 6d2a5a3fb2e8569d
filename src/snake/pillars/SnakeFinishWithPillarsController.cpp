/*
 * Drives the snake's body through the pillars, frame by frame and through events. Each update
 * turns input into movement, simulates the model and passes the result to the view and the
 * triggers. A thrown volley costs one level, and the level's own change event then decides whether
 * the shooting ends and the speeding up begins. An obstacle report either shoves the snake aside
 * or ends the run. Init has to come before the updates, as it subscribes to the events and fits
 * the applier to the movement that is active at that moment.
 */
#include "snake/pillars/SnakeFinishWithPillarsController.h"

#include "engine/core/Time.h"
#include "framework/camera/CameraService.h"
#include "framework/configs/SecondFinishConfig.h"
#include "framework/feedback/VfxService.h"
#include "framework/feedback/VibrationService.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/input/IInputService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "snake/behaviours/PushSnakeBehaviour.h"
#include "snake/config/SnakeConfig.h"
#include "snake/head/SnakeHead.h"
#include "snake/level/SnakeLevel.h"
#include "snake/model/SnakeModel.h"
#include "snake/movement/MovementAppliers.h"
#include "snake/movement/SnakeMovement.h"
#include "snake/pillars/MoneyEmitter.h"
#include "snake/projectiles/Thrower.h"
#include "snake/triggers/SnakeFoodTrigger.h"
#include "snake/triggers/SnakeTriggers.h"
#include "snake/view/SnakeView.h"

using namespace Engine;
using namespace Infrastructure;

namespace Snake {

namespace {

/// A push within about 45 degrees of straight back.
constexpr float HeadOnAlignment = 0.7f;
// In seconds, counted from the moment when the last bullet has reached its target.
constexpr float PauseBeforeSpeedingUp = 0.2f;

} // namespace

// `_arguments` has to stay the first member: the parameter is moved into it, and the other
// initialisers, Model() and Level() included, read it from there.
SnakeFinishWithPillarsController::SnakeFinishWithPillarsController(FinishWithPillarsControllerArguments arguments)
    : _arguments(std::move(arguments)), _triggers(_arguments.Snake.RequireComponent<SnakeTriggers>()),
      _thrower(_arguments.Snake.RequireComponent<Thrower>()),
      _inputHandler(_arguments.Movement, Resolve<IInputService>()),
      _movementApplier(std::make_unique<ForwardMovementApplier>(_arguments.Snake, Model())),
      _snakeEffects(Model(), Level(), Resolve<ICoroutineRunnerService>(), _arguments.SecondFinishConfig) {
    // From here on the mouth opens for shooting, not for food.
    if (auto* foodTrigger = _arguments.Snake.GetComponent<SnakeFoodTrigger>()) {
        Destroy(*foodTrigger);
    }
}

// Defaulted here and not in the header, where IMovementApplier is only declared: the unique_ptr
// needs the complete type to delete it.
SnakeFinishWithPillarsController::~SnakeFinishWithPillarsController() = default;

void SnakeFinishWithPillarsController::Init() {
    using Self = SnakeFinishWithPillarsController;
    _triggers->OnSnakeMovementChanged.Add(this, &Self::SnakeTriggers_OnSnakeMovementChanged);
    _triggers->OnDetectObstacle.Add(this, &Self::OnDetectObstacle_Handler);
    Level().OnSnakeDied.Add(this, &Self::OnSnakeDied_Handler);
    Level().OnLevelChanged.Add(this, &Self::OnLevelChanged_Handler);
    _arguments.Movement.OnSnakeMovementChanged.Add(this, &Self::OnSnakeMovementChanged_Handler);
    _thrower->OnBulletThrowed.Add(this, &Self::OnBulletThrowed_Handler);

    // A backward push may outlast the finish line, and the body is then still led by its tail.
    OnSnakeMovementChanged_Handler(&_arguments.Movement.ActiveMovement());
    Model().SetFinishMultiplier(1.0f);
    Model().RemoveNodeScaleEffects();
    // At level 1 there is no level left to spend, so no volley, bulge or open mouth is set up.
    if (Level().CurrentSnakeLevel() == 1) {
        return;
    }
    // The time a bulge needs to run through the body. The thrower and the mouth get the same
    // delay, so that the mouth opens when the first bulge has arrived at the head.
    const float delay = _snakeEffects.GetEffectTimeGoingThroughSnake();
    _thrower->Initialize(Resolve<ICoroutineRunnerService>(), _arguments.SecondFinishConfig,
                         View().Head().BulletSpawnRoot(), delay);
    _thrower->StartThrow();
    _snakeEffects.StartReversedProjectilesEffects();
    // The tween is kept so that StopThrowMechanic can still cancel an opening that is pending.
    _openMouth = Tweens::DelayedCall(this, delay, [this] { View().OpenMouth(); }).SetLink(_arguments.Snake);
}

void SnakeFinishWithPillarsController::Update() {
    if (Vector3 movement; _inputHandler.HandleInput(movement)) {
        _movementApplier->ApplyMovement(movement);
    }
    // The body grows at its full pace also in the slow motion before the boss.
    Model().Simulate(Time::UnscaledDeltaTime());
    // The nodes are read after Simulate, so the view gets this frame's body; the triggers likewise
    // get the position and direction that result from this frame's movement.
    View().UpdateView(Model().Nodes(), Model().GetUpVector());
    _triggers->UpdatePosition(_arguments.Snake.Position());
    _triggers->UpdateDirection(Model().Direction());
}

void SnakeFinishWithPillarsController::LateUpdate() {
    View().ApplyMeshChanges();
}

void SnakeFinishWithPillarsController::Dispose() {
    View().Dispose();
    _snakeEffects.StopReversedProjectilesEffects();
    _triggers->OnSnakeMovementChanged.Remove(this);
    _triggers->OnDetectObstacle.Remove(this);
    Level().OnSnakeDied.Remove(this);
    Level().OnLevelChanged.Remove(this);
    _arguments.Movement.OnSnakeMovementChanged.Remove(this);
}

// Can run twice in one finish, first at level 1 and again when a pillar stops the snake, so each
// step has to bear being repeated.
void SnakeFinishWithPillarsController::StopThrowMechanic() {
    _thrower->StopThrow();
    _snakeEffects.StopReversedProjectilesEffects();
    Model().RemoveNodeScaleEffects();
    // A snake of level 2 is done in the very frame in which its mouth is due to open.
    _openMouth.Kill();
    View().CloseMouth();
}

void SnakeFinishWithPillarsController::EmitMoneyParticles() const {
    _arguments.Snake.RequireComponent<MoneyEmitter>().EmitMoney(View().Head().UpwardEffectRoot());
}

// Here the triggers merely offer a movement. The applier is exchanged in
// OnSnakeMovementChanged_Handler, which listens to the movement itself.
void SnakeFinishWithPillarsController::SnakeTriggers_OnSnakeMovementChanged(
    const std::shared_ptr<ISnakeMovement>& movement) {
    _arguments.Movement.TryEnterPipe(movement,
                                     Model().NodeScaleMultiplier() * _arguments.SnakeConfig.DiameterMultiplier());
}

void SnakeFinishWithPillarsController::OnSnakeMovementChanged_Handler(ISnakeMovement* movement) {
    // Among the pillars a shove leaves the body straight. It still gets the applier that the road would give it: a
    // side push that follows a backward one must lead with the head again.
    AdaptToMovement(movement, _arguments.Snake, Model(), _movementApplier, PushedBody::KeepsStill);
}

// The product with Back tells a head-on hit from a glancing one. A direction of (0.6, 0, -0.8)
// gives 0.8 and stops the snake; (0.8, 0, -0.6) gives 0.6 and only pushes it.
void SnakeFinishWithPillarsController::OnDetectObstacle_Handler(Vector3 direction, Vector3 closestPoint) {
    // A sensor that is already inside a pillar has no direction to report.
    if (direction == Vector3::Zero || Dot(direction, Vector3::Back) >= HeadOnAlignment) {
        StopAtPillar();
        return;
    }
    Resolve<VfxService>().SpawnEffectToPosition(Constants::Effects::HIT, closestPoint, true);
    Resolve<VibrationService>().Vibrate(VibrationPlaceType::ObstaclesHit);
    PushSnakeBehaviour push(direction, _arguments.MovementConfig, _arguments.SnakeConfig, _arguments.Movement);
    push.Initialize();
    push.Behave();
}

void SnakeFinishWithPillarsController::StopAtPillar() {
    // Unsubscribing comes first, so that a further obstacle report cannot complete the finish a
    // second time.
    _triggers->OnDetectObstacle.Remove(this);
    // The camera is set for a longer snake than the real one: level 8 asks for the view of level
    // 23. The addition saturates, so a huge level cannot overflow.
    Resolve<CameraService>().ForceSetCameraToLevel(
        Math::SaturatingAdd(Level().CurrentSnakeLevel(), LEVEL_TO_ADD_FOR_CAMERA_OFFSET));
    _arguments.OnObstacleCollisionCallback();
    Level().SetLevelPlaneActive(false);
    StopThrowMechanic();
    _inputHandler.SetActive(false);
    _arguments.OnFinishCompletedCallback(false);
}

// The loss of the level comes back through OnLevelChanged_Handler. From level 4, the third volley
// leads to level 1 and so ends the shooting.
void SnakeFinishWithPillarsController::OnBulletThrowed_Handler() {
    Level().ChangeSnakeLevel(true, -1, false);
    Model().SetEffectsActive(true);
}

void SnakeFinishWithPillarsController::OnLevelChanged_Handler(int level) {
    if (level == 1) {
        StopThrowMechanic();
        // The exchange clears the flag as it reads it, so the speeding up starts at most once,
        // even if level 1 is reported again. BlockSpeedIncreasing clears the same flag in advance.
        if (std::exchange(_canIncreaseSpeed, false)) {
            Resolve<ICoroutineRunnerService>().StartCoroutine(Coroutine_IncreaseSpeed());
        }
    }
    // Raised last, so that at level 1 the listeners find the throwing already stopped.
    OnSnakeLevelChanged.Raise(level);
}

void SnakeFinishWithPillarsController::OnSnakeDied_Handler() {
    Model().SetEffectsActive(false);
    _inputHandler.SetActive(false);
    OnSnakeDied.Raise();
}

// Bullets may still be in flight when the level falls to 1, so this polls once a frame until they
// have arrived. SnakePlayer::SetBossFinishState stops all coroutines, and a wait that is still
// going on then ends without any speeding up.
Routine SnakeFinishWithPillarsController::Coroutine_IncreaseSpeed() {
    while (!_thrower->AreAllBulletsReachTarget()) {
        co_await NextFrame();
    }
    co_await WaitSeconds(PauseBeforeSpeedingUp);
    const Configs::SecondFinishConfig& config = _arguments.SecondFinishConfig;
    _arguments.Movement.IncreaseSnakeSpeed(config.SnakeSpeedMultiplierAfterAllBulletsShooted, config.AccelerationSpeed);
}

} // namespace Snake
