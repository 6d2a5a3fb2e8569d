#include "levels/level/LevelController.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "levels/finish/pillars/LevelFinishWithPillarsController.h"
#include "snake/level/SnakeLevel.h"
#include "snake/player/SnakePlayer.h"
#include "snake/player/SnakePlayerController.h"

using namespace Engine;

namespace LevelElements {

namespace {

/// Long enough for the longest body to follow its head under the water.
constexpr float SinkingSeconds = 3.0f;

} // namespace

void LevelController::Describe(Fields& fields) {
    LevelControllerBase::Describe(fields);
    fields("finishController", _finishController);
}

GameObject& LevelController::FinishTrigger() const {
    return _finishController->FinishPoint();
}

int LevelController::Multiplier() const {
    return _finishController->FinishMultiplier();
}

void LevelController::GenerateFinish() const {
    if (auto* pillars = dynamic_cast<LevelFinishWithPillarsController*>(_finishController.Get())) {
        pillars->Generate();
    }
}

void LevelController::OnLoaded() {
    if (!_finishController) {
        _finishController = Host().GetComponentInChildren<LevelFinishControllerBase>();
    }
}

void LevelController::OnEnable() {
    LevelControllerBase::OnEnable();
    _finishController->OnPlayerFinished.Add(this, &LevelController::TriggerLevelFinished);
}

void LevelController::OnDisable() {
    LevelControllerBase::OnDisable();
    _finishController->OnPlayerFinished.Remove(this);
}

bool LevelController::TryDrown(GameObject& object) {
    auto* player = object.GetComponent<Snake::SnakePlayer>();
    // A snake without its running controller is in the hands of the finish, where it can no longer lose.
    Snake::SnakePlayerController* controller = player ? player->SnakeController() : nullptr;
    if (!controller) {
        return false;
    }
    controller->Level().SetLevelPlaneActive(false);
    _finishController->Close();
    // Nothing lies under the water, so it would fall ever faster for as long as the player waits to restart.
    Tweens::DelayedCall(controller, SinkingSeconds, [controller] { controller->SetInputActive(false); });
    return true;
}

} // namespace LevelElements
