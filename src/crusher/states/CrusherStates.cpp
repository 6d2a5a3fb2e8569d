/*
 * Drives the arena's flow. Boot enters loading, which prepares the game and enters the main menu,
 * while gameplay listens to the game service and enters the result state with the outcome.
 * Gameplay's Enter and Exit mirror each other, so its handlers are subscribed just for the length
 * of a run.
 */
#include "crusher/states/CrusherStates.h"

#include "crusher/services/CrusherGameService.h"
#include "crusher/services/CrusherLevelsMangerService.h"
#include "crusher/states/CrusherGameStateMachine.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "framework/screens/ScreenService.h"
#include "sdk/Tessivar.h"
#include "sdk/review/CrusherRateUsService.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/counters/UIGemsDataView.h"

using Crusher::CrusherResultState;
using TessivarSDK::Tessivar;

namespace Infrastructure {

void CrusherBootState::Enter() {
    _stateMachine.EnterState<CrusherLoadGameState>();
}

void CrusherLoadGameState::Enter() {
    _coroutineRunner.StopAllCoroutines();
    _gameService.LoadGame();
    _stateMachine.EnterState<CrusherMainMenuState>();
}

void CrusherMainMenuState::Enter() {
    UI::UICoinDataView::Instance->Show();
    UI::UIGemsDataView::Instance->Show();
    OnEnterState.Raise();
}

void CrusherMainMenuState::Exit() {
    Resolve<ScreenService>().HidePopup(UI::UIPopupType::CRUSHER_UPGRADES);
}

void CrusherGameplayState::Enter() {
    // Subscribed before StartGame, so that an outcome raised while the game starts is not missed.
    _gameService.OnPlayerWin.Add(this, &CrusherGameplayState::OnPlayerWin_Handler);
    _gameService.OnPlayerLose.Add(this, &CrusherGameplayState::OnPlayerLose_Handler);
    _gameService.StartGame();

    const int index = _levelsService.CurrentLevelIndex();
    // The stored value is the index last reported as started. With 1 stored and index 2, level 3
    // is reported and 2 stored; a retry then reports nothing.
    if (TinyPlayerData::LastCompletedMetaLevel() != index) {
        Tessivar::NotifyMetaLevelStarted(index + 1);
        TinyPlayerData::SetLastCompletedMetaLevel(index);
    }
    OnStateEnter.Raise();
    if (_rateUsService.IsNeedToShow()) {
        _rateUsService.InitializeReview();
    }
}

void CrusherGameplayState::Exit() {
    _gameService.StopGame();
    _gameService.OnPlayerWin.Remove(this);
    _gameService.OnPlayerLose.Remove(this);
    // The main menu showed these counters, and they stay up through the run.
    UI::UICoinDataView::Instance->Hide();
    UI::UIGemsDataView::Instance->Hide();
}

void CrusherGameplayState::OnPlayerWin_Handler() {
    // Must come before IncreaseLevelIndex: the result state raises its event inside this call, and
    // its listeners read the index.
    _stateMachine.EnterState<CrusherResultState>(true);
    Tessivar::NotifyMetaLevelCompleted(_levelsService.CurrentLevelIndex() + 1);
    _levelsService.IncreaseLevelIndex();
}

void CrusherGameplayState::OnPlayerLose_Handler() {
    _stateMachine.EnterState<CrusherResultState>(false);
    Tessivar::NotifyLevelCompleted(_levelsService.CurrentLevelIndex() + 1, false);
}

} // namespace Infrastructure
