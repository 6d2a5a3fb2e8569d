/*
 * Runs one level attempt. Enter listens for the win and the loss, starts the game and reports the
 * level start; Exit undoes this. A win first goes through the rate-us step and only then to
 * ResultState, while a loss goes there directly.
 */
#include "framework/states/GameplayState.h"

#include "framework/gameplay/GameService.h"
#include "framework/loading/LevelsMangerService.h"
#include "framework/states/GameStateMachine.h"
#include "framework/states/ResultState.h"
#include "sdk/Tessivar.h"
#include "sdk/analytics/KestrametrixEvents.h"
#include "sdk/analytics/MetricsEvents.h"
#include "sdk/ingame/InGameAdsService.h"
#include "sdk/review/RateUsService.h"

namespace Infrastructure {

using namespace TessivarSDK;

GameplayState::GameplayState(GameStateMachine& stateMachine, LevelsMangerService& levelsService,
                             GameService& gameService, RateUsService& rateUsService, InGameAdsService& inGameAdsService)
    : _stateMachine(stateMachine), _levelsService(levelsService), _gameService(gameService),
      _rateUsService(rateUsService), _inGameAdsService(inGameAdsService) {}

void GameplayState::Enter() {
    // The same state object serves every run, so the flag of the last win must be cleared, or this
    // run's win and loss would both be ignored.
    _isWon = false;
    // Subscribed before StartGame, so that an outcome raised during the start is not missed.
    _gameService.OnPlayerWin.Add(this, &GameplayState::OnPlayerWin_Handler);
    _gameService.OnPlayerLose.Add(this, &GameplayState::OnPlayerLose_Handler);
    _gameService.StartGame();

    // The index counts from zero and reports count from one: index 4 is sent as level 5.
    const int levelNumber = _levelsService.CurrentLevelIndex() + 1;
    MetricsEvents::NotifyLevelStart(levelNumber);
    KestrametrixEvents::NotifyLevelStart(levelNumber);
    _inGameAdsService.Enable();
    OnStateEnter.Raise();
    if (_rateUsService.IsNeedToShow()) {
        _rateUsService.InitializeReview();
    }
}

void GameplayState::Exit() {
    _gameService.StopGame();
    _inGameAdsService.Disable();
    _inGameAdsService.ResetBalloon();
    _gameService.OnPlayerWin.Remove(this);
    _gameService.OnPlayerLose.Remove(this);
}

void GameplayState::OnPlayerWin_Handler() {
    // Sets the flag and tests its old value in one step, so a second win event cannot open the
    // rate-us step again.
    if (std::exchange(_isWon, true)) {
        return;
    }
    _rateUsService.ShowRateUs(Engine::Guard(this, [this] { OnRateUsCompleted(); }));
}

void GameplayState::OnRateUsCompleted() {
    // Reported before the index is increased, because the report reads the current index; the
    // other way round, the win would be credited to a later level.
    NotifyLevelCompleted(true);
    _levelsService.IncreaseLevelIndex();
    _stateMachine.EnterState<ResultState>(true);
}

void GameplayState::OnPlayerLose_Handler() {
    // A loss that arrives while the rate-us step is still open does not overturn the win.
    if (_isWon) {
        return;
    }
    _stateMachine.EnterState<ResultState>(false);
    NotifyLevelCompleted(false);
}

void GameplayState::NotifyLevelCompleted(bool isWon) const {
    const int levelNumber = _levelsService.CurrentLevelIndex() + 1;
    Tessivar::NotifyLevelCompleted(levelNumber, isWon);
    KestrametrixEvents::NotifyLevelCompleted(levelNumber, isWon);
}

} // namespace Infrastructure
