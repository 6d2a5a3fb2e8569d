/*
 * Adapts the common snake controller to the player: touch steering, the saved length bonus, the
 * fail view and the choice of what a collision means. The base class runs the frame and calls the
 * overrides here.
 */
#include "snake/player/SnakePlayerController.h"

#include "engine/physics/Collider.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/feedback/VfxService.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/input/IInputService.h"
#include "snake/head/SnakeHead.h"
#include "snake/level/SnakeLevel.h"
#include "snake/player/PlayerInputHandler.h"
#include "snake/view/SnakeView.h"

namespace Snake {

using namespace Engine;
using namespace Infrastructure;

SnakePlayerController::SnakePlayerController(const Configs::SnakeConfig& snakeConfig,
                                             const Configs::MovementConfig& movementConfig, GameObject& snake)
    : SnakeControllerBase(movementConfig, snakeConfig, snake) {
    // Created in the body, since `_movement` belongs to the base, whose constructor has finished
    // by now.
    _inputHandler = std::make_unique<PlayerInputHandler>(*_movement, Resolve<IInputService>());
}

// The base goes first, because the saved upgrade is added to the level it sets: a configured 3 and
// a saved 2 start the snake at 5.
void SnakePlayerController::Init() {
    SnakeControllerBase::Init();
    _level->ChangeSnakeLevel(false, TinyPlayerData::LengthLevel(), false);
}

void SnakePlayerController::PlayUpgradeEffect() {
    const Vector3 position = _view->Head().UpwardEffectRoot().Position();
    _vfxService.SpawnEffectToPosition(Constants::Effects::GATE_PASS, position, true).Play();
}

void SnakePlayerController::SnakeDied() {
    _view->StartFail();
    SnakeControllerBase::SnakeDied();
}

// The layer of the other object selects a single handler; objects on other layers are ignored.
void SnakePlayerController::OnCollisionEnterTriggerHandler(Collider& other) {
    switch (other.Host().Layer()) {
    case Constants::PhysicsLayers::GATES:
        HandleTrigger(other);
        break;
    case Constants::PhysicsLayers::DAMAGERS:
        HandleDamagers(other);
        break;
    case Constants::PhysicsLayers::FOOD:
        HandleEat(other);
        break;
    default:
        break;
    }
}

} // namespace Snake
