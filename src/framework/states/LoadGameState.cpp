/*
 * Prepares the next run in a single pass and moves on to the main menu without waiting for a
 * frame. Leftover coroutines are stopped before the level is loaded, then notifications are set
 * and ads are switched to suit the current level.
 */
#include "framework/states/LoadGameState.h"

#include "engine/core/Time.h"
#include "framework/configs/GameConfig.h"
#include "framework/gameplay/GameService.h"
#include "framework/loading/LevelsMangerService.h"
#include "framework/loading/ResourcesService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "framework/states/GameStateMachine.h"
#include "framework/states/MainMenuState.h"
#include "sdk/ads/AdsService.h"
#include "sdk/notifications/PushNotificationService.h"

namespace Infrastructure {

LoadGameState::LoadGameState(GameStateMachine& stateMachine, GameService& gameService,
                             ResourcesService& resourcesService, AdsService& adsService,
                             LevelsMangerService& levelsService, ICoroutineRunnerService& coroutineRunner,
                             PushNotificationService& pushNotificationService)
    : _stateMachine(stateMachine), _gameService(gameService), _resourcesService(resourcesService),
      _adsService(adsService), _levelsService(levelsService), _coroutineRunner(coroutineRunner),
      _pushNotificationService(pushNotificationService) {}

void LoadGameState::Enter() {
    // Done before LoadGame, so that nothing started for the last level goes on running into the
    // new one, and nothing LoadGame starts is stopped.
    _coroutineRunner.StopAllCoroutines();
    // That may have cut a return from slow motion short.
    Engine::Time::SetScale(1.0f);
    _gameService.LoadGame();
    _pushNotificationService.SetNotifications();
    EnableAdsIfShould();
    // This call runs Exit on this state and then the menu's Enter before it returns, so it must
    // stay last.
    _stateMachine.EnterState<MainMenuState>();
}

void LoadGameState::EnableAdsIfShould() {
    const int firstLevelWithAds = _resourcesService.GameConfig().AdsConfig.EnableAdsInCoreAfterLevelIndex;
    // The threshold itself counts as reached: with a configured index of 3, ads are off at index 2
    // and on at index 3.
    const bool shouldBeActive = _levelsService.CurrentLevelIndex() >= firstLevelWithAds;
    // The service is touched only when its state differs from the wanted one, so repeated loads do
    // not enable or disable it twice.
    if (shouldBeActive && !_adsService.IsActive()) {
        _adsService.Enable();
    } else if (!shouldBeActive && _adsService.IsActive()) {
        _adsService.Disable();
    }
}

} // namespace Infrastructure
