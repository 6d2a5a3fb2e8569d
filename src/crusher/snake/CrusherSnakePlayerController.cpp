/*
 * Steers the player's snake. In each Update the input handler turns the last direction and the
 * joystick into a movement, which is applied and then remembered as the new direction. The
 * controller also plays an effect over the head whenever an arena upgrade is bought, for as long
 * as it is subscribed.
 */
#include "crusher/snake/CrusherSnakePlayerController.h"

#include "crusher/snake/CrusherSnakeView.h"
#include "crusher/snake/CrusherSteering.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/feedback/VfxService.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/input/IInputService.h"
#include "levels/visuals/Vfx.h"

using namespace Engine;
using namespace Infrastructure;

namespace Snake {

CrusherSnakePlayerController::CrusherSnakePlayerController(const Configs::SnakeConfig& snakeConfig,
                                                           const Configs::MovementConfig& movementConfig,
                                                           const Configs::CrusherMovementConfig& crusherMovementConfig,
                                                           GameObject& snake)
    : CrusherSnakeControllerBase(movementConfig, snakeConfig, snake), _inputService(Resolve<IInputService>()),
      _inputHandler(std::make_unique<CrusherPlayerInputHandler>(_inputService, crusherMovementConfig)) {
    // The base class leaves the applier to be set here. The joystick may point anywhere, so this
    // snake uses a different applier from the satellites, whose targets are looked up on the
    // ground.
    _movementApplier = std::make_unique<CrusherForwardMovementApplier>(snake, *_model);
}

void CrusherSnakePlayerController::Update() {
    Vector3 movement;
    // The handler gets the direction of the previous step, so Face must come after it. When it
    // returns false, the snake neither moves nor turns.
    if (_inputHandler->HandleInput(LastDirection(), movement)) {
        _movementApplier->ApplyMovement(movement);
        Face(movement);
    }
    // Runs without input as well, so the body is still stepped while the head stands.
    StepBody();
}

void CrusherSnakePlayerController::SubscribeToEvents() {
    CrusherSnakeControllerBase::SubscribeToEvents();
    // The kind of upgrade is ignored: each of them plays the same effect.
    TinyPlayerData::OnCrusherUpgraded.Add(this, [this](CrusherUpgrades) {
        const Vector3 aboveHead = _view->Head().UpwardEffectRoot().Position();
        _vfxService.SpawnEffectToPosition(Constants::Effects::GET_HAT, aboveHead).Play();
    });
}

// Mirrors SubscribeToEvents. The upgrade event is static and outlives the controller, so a handler
// left in it would run on a destroyed object.
void CrusherSnakePlayerController::UnsubscribeFromEvents() {
    CrusherSnakeControllerBase::UnsubscribeFromEvents();
    TinyPlayerData::OnCrusherUpgraded.Remove(this);
}

// Tells of the touch and not of real motion: it can be true while the snake is held in place.
// Satellites use it to decide whether their wobble goes on.
bool CrusherSnakePlayerController::isMoving() const {
    return _inputService.isMoving();
}

} // namespace Snake
