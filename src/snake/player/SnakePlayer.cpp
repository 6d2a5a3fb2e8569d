#include "snake/player/SnakePlayer.h"

#include "framework/configs/GameConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "snake/finish/SnakePlayerFinishController.h"
#include "snake/level/SnakeLevel.h"
#include "snake/physics/SnakePhysics.h"
#include "snake/player/SnakePlayerController.h"
#include "snake/view/SnakeView.h"

namespace Snake {

using namespace Engine;
using namespace Infrastructure;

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
    SnakePlayerController* running = SnakeController();
    if (!running || !IsActiveAndEnabled()) {
        return;
    }
    Resolve<ICoroutineRunnerService>().StopAllCoroutines();
    running->Physics().RemoveAllParts();
    running->Level().SetLevelPlaneActive(false);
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

} // namespace Snake
