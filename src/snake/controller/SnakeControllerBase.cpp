/*
 * Moves a road snake each frame and turns its contacts into growth, feedback and pushes. Update
 * takes a step from the input handler, applies it and then steps the body. Gates and food come in
 * through HandleTrigger and HandleEat, which a derived controller calls, while obstacles and enemy
 * snakes arrive as sensor events. The constructor makes the parts that Init and Update rely on.
 */
#include "snake/controller/SnakeControllerBase.h"

#include "engine/physics/Collider.h"
#include "framework/feedback/VfxService.h"
#include "framework/feedback/VibrationService.h"
#include "framework/helpers/Constants.h"
#include "levels/road/Food.h"
#include "levels/road/TriggersSequence.h"
#include "snake/behaviours/EatEnemySnakeHandler.h"
#include "snake/behaviours/PushSnakeBehaviour.h"
#include "snake/effects/NodesScaleEffect.h"
#include "snake/head/SnakeHead.h"
#include "snake/level/SnakeLevel.h"
#include "snake/model/SnakeModel.h"
#include "snake/movement/MovementAppliers.h"
#include "snake/physics/SnakePhysics.h"
#include "snake/triggers/SnakeTriggers.h"
#include "snake/view/SnakeView.h"

namespace Snake {

using namespace Engine;

namespace {

constexpr Vector3 PlusOneOffset = Vector3::Back * 0.3f;
constexpr float PlusOneSize = 0.65f;

} // namespace

SnakeControllerBase::SnakeControllerBase(const Configs::MovementConfig& movementConfig,
                                         const Configs::SnakeConfig& snakeConfig, GameObject& snake)
    : SnakeControllerCore(movementConfig, snakeConfig, snake) {
    // The order matters: the level takes the view by reference and the eating handler takes the
    // view's head, so the view must exist before both.
    _physics = std::make_unique<SnakePhysics>(*_model, snakeConfig, snake);
    _view = std::make_unique<SnakeView>(snake, snakeConfig, _coroutineRunner);
    _level = std::make_unique<SnakeLevel>(snakeConfig, *_model, *_view, snake);
    _eatEnemySnakeHandler = std::make_unique<EatEnemySnakeHandler>(*this, _view->Head(), _vfxService);
    _movementApplier = std::make_unique<ForwardMovementApplier>(snake, *_model);
}

SnakeControllerBase::~SnakeControllerBase() = default;

void SnakeControllerBase::Update() {
    Vector3 movement;
    if (_inputHandler->HandleInput(movement)) {
        _movementApplier->ApplyMovement(movement);
    }
    // The body is stepped even without input, so bulges, physics and sensors keep running while
    // the head stands still.
    StepBody();
}

void SnakeControllerBase::SubscribeToEvents() {
    SnakeControllerCore::SubscribeToEvents();
    // The core's UnsubscribeFromEvents removes this subscription along with its own.
    Triggers().OnSnakeEnemy.Add(this, &SnakeControllerBase::OnSnakeEnemy_Handler);
}

void SnakeControllerBase::HandleTrigger(Collider& other) {
    if (auto* gate = other.Host().GetComponent<LevelElements::TriggersSequence>()) {
        gate->Execute(*_level);
        PlayGateFeedback(*gate);
    }
}

void SnakeControllerBase::HandleEat(Collider& other) {
    const auto* food = other.Host().GetComponent<LevelElements::Food>();
    if (!food) {
        return;
    }
    // The level changes first, so the bulge below is chosen from the length and level read after
    // the meal.
    _level->ChangeSnakeLevel(false, food->LevelToAdd(), true);
    _model->AddNodesScaleEffect(food->GetScaleEffect(_model->Length(), _level->CurrentSnakeLevel()));
    _vibrationService.Vibrate(Infrastructure::VibrationPlaceType::Blobs);
    PlayEatEffects();
    food->Host().SetActive(false);
    // Raised last, when the level, the bulge and the effects have been dealt with.
    OnFoodEaten.Raise(FoodType::Blob);
}

void SnakeControllerBase::OnDetectObstacle_Handler(Vector3 direction, Vector3 closestPoint) {
    SnakeControllerCore::OnDetectObstacle_Handler(direction, closestPoint);
    PushSnakeBehaviour(direction, MovementConfig(), SnakeConfig(), *_movement).Behave();
}

void SnakeControllerBase::OnSnakeEnemy_Handler(SnakeEnemy& enemy, int bittenPartIndex) {
    // The meal is reported by the callback, when the handler calls it, and not on contact.
    _eatEnemySnakeHandler->SetSnakeBehaviour(enemy, bittenPartIndex, [this] { OnFoodEaten.Raise(FoodType::Snake); });
}

void SnakeControllerBase::PlayEatEffects() {
    const SnakeHead& head = _view->Head();
    _vfxService.SpawnEffectToPosition(Constants::Effects::EAT_BLUE_SPLASH, head.ForwardEffectRoot().Position()).Play();
    GameObject& root = head.UpwardRightEffectRoot();
    // The size follows the body's thickness: a node scale of 2 gives 2 * 0.65 = 1.3.
    _vfxService.SpawnEffectToPosition(Constants::Effects::PLUS_ONE, root.Position() + PlusOneOffset, true)
        .SetParentConstraint(root)
        .SetSize(_model->NodeScaleMultiplier() * PlusOneSize, true)
        .Play();
}

} // namespace Snake
