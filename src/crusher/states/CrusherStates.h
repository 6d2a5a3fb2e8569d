#pragma once

#include "engine/core/Event.h"
#include "framework/states/IState.h"

namespace Crusher {

class CrusherGameService;
class CrusherLevelsMangerService;

/// Announces how the run ended. On a win, its listeners still see the index of the arena that was won.
class CrusherResultState final : public Infrastructure::IParametricState<bool> {
public:
    static inline Engine::Event<> OnPlayerWin;
    static inline Engine::Event<> OnPlayerLost;

    void Enter(bool isWon) override { (isWon ? OnPlayerWin : OnPlayerLost).Raise(); }
};

} // namespace Crusher

namespace Infrastructure {

class CrusherGameStateMachine;
class CrusherRateUsService;
class ICoroutineRunnerService;

class CrusherBootState final : public IState {
public:
    explicit CrusherBootState(CrusherGameStateMachine& stateMachine) : _stateMachine(stateMachine) {}

    void Enter() override;

private:
    CrusherGameStateMachine& _stateMachine;
};

/// Clears away what the last arena left running, loads the current one, and goes on to the main menu.
class CrusherLoadGameState final : public IState {
public:
    CrusherLoadGameState(CrusherGameStateMachine& stateMachine, Crusher::CrusherGameService& gameService,
                         ICoroutineRunnerService& coroutineRunner)
        : _stateMachine(stateMachine), _gameService(gameService), _coroutineRunner(coroutineRunner) {}

    void Enter() override;

private:
    CrusherGameStateMachine& _stateMachine;
    Crusher::CrusherGameService& _gameService;
    ICoroutineRunnerService& _coroutineRunner;
};

/// Waits for the main menu panel to start the run.
class CrusherMainMenuState final : public IState {
public:
    static inline Engine::Event<> OnEnterState;

    void Enter() override;
    void Exit() override;
};

/// One run, from the first touch until the player moves on to the next arena or is lost.
class CrusherGameplayState final : public IState, public Engine::Object {
public:
    static inline Engine::Event<> OnStateEnter;

    CrusherGameplayState(CrusherGameStateMachine& stateMachine, Crusher::CrusherLevelsMangerService& levelsService,
                         Crusher::CrusherGameService& gameService, CrusherRateUsService& rateUsService)
        : _stateMachine(stateMachine), _levelsService(levelsService), _gameService(gameService),
          _rateUsService(rateUsService) {}

    void Enter() override;
    void Exit() override;

private:
    void OnPlayerWin_Handler();
    void OnPlayerLose_Handler();

    CrusherGameStateMachine& _stateMachine;
    Crusher::CrusherLevelsMangerService& _levelsService;
    Crusher::CrusherGameService& _gameService;
    CrusherRateUsService& _rateUsService;
};

} // namespace Infrastructure
