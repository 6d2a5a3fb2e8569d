#pragma once

#include "framework/states/IState.h"

namespace Infrastructure {

class AdsService;
class GameService;
class GameStateMachine;
class ICoroutineRunnerService;
class LevelsMangerService;
class PushNotificationService;
class ResourcesService;

/// Clears away what the last level left running, loads the current one, and goes on to the main menu.
class LoadGameState final : public IState {
public:
    LoadGameState(GameStateMachine& stateMachine, GameService& gameService, ResourcesService& resourcesService,
                  AdsService& adsService, LevelsMangerService& levelsService, ICoroutineRunnerService& coroutineRunner,
                  PushNotificationService& pushNotificationService);

    void Enter() override;

private:
    void EnableAdsIfShould();

    GameStateMachine& _stateMachine;
    GameService& _gameService;
    ResourcesService& _resourcesService;
    AdsService& _adsService;
    LevelsMangerService& _levelsService;
    ICoroutineRunnerService& _coroutineRunner;
    PushNotificationService& _pushNotificationService;
};

} // namespace Infrastructure
