/*
 * Starts the running controller and later swaps it for a finish controller that works on the same
 * body. The columns and the pillars are entered from the running state, the boss only from the
 * pillars. Each change first quiets what the old controller has going, then builds the new one
 * from references into the old, and hands over.
 */
#include "snake/player/SnakePlayer.h"

#include "framework/configs/GameConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "snake/boss/SnakeBossFinishController.h"
#include "snake/finish/SnakePlayerFinishController.h"
#include "snake/level/SnakeLevel.h"
#include "snake/model/SnakeModel.h"
#include "snake/physics/SnakePhysics.h"
#include "snake/pillars/SnakeFinishWithPillarsController.h"
#include "snake/player/SnakePlayerController.h"
#include "snake/view/SnakeView.h"

namespace Snake {

using namespace Engine;
using namespace Infrastructure;

// The config pointer is set first, as the finish methods read it later without a check. Hat and
// skin follow StartController, so they are put on an initialised controller; the counter takes the
// skin's colour only if the skin was found.
void SnakePlayer::Init() {
    _gameConfig = &Resolve<ResourcesService>().GameConfig();
    const auto controller =
        std::make_shared<SnakePlayerController>(_gameConfig->SnakeConfig, _gameConfig->MovementConfig, Host());
    StartController(controller);
    WearSelectedHat(*controller);
    if (WearSelectedSkin(*controller)) {
        controller->View().RefreshCounterColor(TinyPlayerData::SelectedSkinName());
    }
}

SnakePlayerController* SnakePlayer::SnakeController() const {
    return TryGetCurrentSnakeController<SnakePlayerController>();
}

void SnakePlayer::SetFinishState(LevelElements::FinishPath& path,
                                 LevelElements::FinishCamerasController& camerasController,
                                 std::function<void(bool)> completeCallback,
                                 std::function<void(int)> finishMultiplierCallback, Action onLastPlatformCallback) {
    // Once a finish controller is current this is null, so a second call changes nothing.
    SnakePlayerController* running = SnakeController();
    if (!running || !IsActiveAndEnabled()) {
        return;
    }
    // This stops every routine of the shared service, not just the snake's, and must therefore
    // come before HandOver, whose Init may start new ones.
    Resolve<ICoroutineRunnerService>().StopAllCoroutines();
    running->Physics().RemoveAllParts();
    running->Level().SetLevelPlaneActive(false);
    // `running` stays valid through the handover: the list holds shared pointers, so its growth
    // does not move the controllers themselves.
    HandOver(std::make_shared<SnakePlayerFinishController>(SnakePlayerFinishController::ControllerArguments{
        .SnakeTransform = Host(),
        .BasePlayerController = *running,
        .SnakeConfig = _gameConfig->SnakeConfig,
        .MovementConfig = _gameConfig->MovementConfig,
        .FinishConfig = _gameConfig->FinishConfig,
        .FinishPath = path,
        .CamerasController = camerasController,
        .CompleteCallback = std::move(completeCallback),
        .FinishMultiplierCallback = std::move(finishMultiplierCallback),
        .OnLastPlatformCallback = std::move(onLastPlatformCallback),
    }));
}

void SnakePlayer::SetPillarsFinishState(std::function<void(bool)> onFinishCompleted, Action onObstacleCollided) {
    SnakePlayerController* running = SnakeController();
    if (!running || !IsActiveAndEnabled()) {
        return;
    }
    running->Physics().RemoveAllParts();
    // Both controllers work on the same model, movement and level. The old one has to stop
    // reacting to events before the new one subscribes in its Init, or both would answer them.
    running->UnsubscribeFromEvents();
    HandOver(std::make_shared<SnakeFinishWithPillarsController>(FinishWithPillarsControllerArguments{
        .MovementConfig = running->MovementConfig(),
        .SnakeConfig = running->SnakeConfig(),
        .Snake = Host(),
        .Model = running->Model(),
        .Movement = running->Movement(),
        .View = running->View(),
        .Level = running->Level(),
        .SecondFinishConfig = _gameConfig->SecondFinishConfig,
        .OnFinishCompletedCallback = std::move(onFinishCompleted),
        .OnObstacleCollisionCallback = std::move(onObstacleCollided),
    }));
    // HandOver leaves the new controller unheard. Listening again lets OnLevelChanged report each
    // level that a volley costs.
    ListenToLevel();
}

void SnakePlayer::SetBossFinishState(LevelElements::FinishPath& path, std::function<void(bool)> onBossDefeatedCallback,
                                     LevelElements::FinishCamerasController& camerasController) {
    // Ends, among others, a wait in Coroutine_IncreaseSpeed, so the snake is not sped up once the
    // boss's controller has taken over.
    Resolve<ICoroutineRunnerService>().StopAllCoroutines();
    CurrentController()->OnSnakeLevelChanged.Remove(this);
    auto* pillars = TryGetCurrentSnakeController<SnakeFinishWithPillarsController>();
    if (!pillars) {
        return;
    }
    HandOver(std::make_shared<SnakeBossFinishController>(SnakeBossFinishController::ControllerArguments{
        .NodeCache = pillars->Model().Nodes(),
        .FinishPath = path,
        .SnakeConfig = _gameConfig->SnakeConfig,
        .MovementConfig = _gameConfig->MovementConfig,
        .FinishConfig = _gameConfig->SecondFinishConfig,
        .OnBossDefeatedCallback = std::move(onBossDefeatedCallback),
        .PlayerControllerBase = *pillars,
        .SnakeTransform = Host(),
        .CamerasController = camerasController,
    }));
    // Not raised when the pillars controller was not current, as the method has then returned
    // early.
    OnBossPreparationComplete.Raise();
}

} // namespace Snake
