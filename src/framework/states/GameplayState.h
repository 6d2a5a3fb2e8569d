#pragma once

#include "engine/core/Event.h"
#include "framework/states/IState.h"

namespace Infrastructure {

class GameService;
class GameStateMachine;
class InGameAdsService;
class LevelsMangerService;
class RateUsService;

/// One run, from the first touch until it is won or lost.
class GameplayState final : public IState, public Engine::Object {
public:
    static inline Engine::Event<> OnStateEnter;

    GameplayState(GameStateMachine& stateMachine, LevelsMangerService& levelsService, GameService& gameService,
                  RateUsService& rateUsService, InGameAdsService& inGameAdsService);

    void Enter() override;
    void Exit() override;

private:
    void OnPlayerWin_Handler();
    void OnPlayerLose_Handler();
    void OnRateUsCompleted();
    void NotifyLevelCompleted(bool isWon) const;

    GameStateMachine& _stateMachine;
    LevelsMangerService& _levelsService;
    GameService& _gameService;
    RateUsService& _rateUsService;
    InGameAdsService& _inGameAdsService;
    /// The run is won, and the state only waits for the store review to end.
    bool _isWon = false;
};

} // namespace Infrastructure
