/*
 * Runs a tutorial as a counter over registered step elements. Loading a tutorial level not yet
 * completed subscribes to the player's spawn and to the first step's element. That element's start
 * shows the step on screen, and its finish, or eating the matching food, moves the counter on.
 * After the last step the level is marked complete and EndTutorial resets the state, as it also
 * does when a level is removed.
 */
#include "framework/gameplay/TutorialService.h"

#include "engine/core/Log.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/gameplay/PlayerService.h"
#include "framework/loading/LevelsMangerService.h"
#include "levels/level/LevelController.h"
#include "levels/road/TutorialElement.h"
#include "snake/player/SnakePlayer.h"
#include "snake/player/SnakePlayerController.h"
#include "ui/tutorial/ITutorialScreen.h"

namespace Infrastructure {

using LevelElements::TutorialElement;
using Snake::FoodType;

namespace {

TutorialType TutorialFor(FoodType food) {
    switch (food) {
    case FoodType::Blob:
        return TutorialType::Blob;
    case FoodType::Snake:
        return TutorialType::Snake;
    default:
        throw std::out_of_range("food");
    }
}

} // namespace

void TutorialService::Init() {
    _levelsService.OnLevelLoaded.Add(this, &TutorialService::OnLevelLoaded_Handler);
    _levelsService.OnLevelRemoved.Add(this, &TutorialService::EndTutorial);
}

void TutorialService::Dispose() {
    _levelsService.OnLevelLoaded.Remove(this);
    _levelsService.OnLevelRemoved.Remove(this);
}

void TutorialService::RegisterTutorialElement(TutorialElement& element) {
    _steps.emplace(element.Step(), element);
}

void TutorialService::RegisterTutorialScreen(UI::ITutorialScreen& screen) {
    _tutorialScreen = screen;
}

void TutorialService::OnLevelLoaded_Handler() {
    if (_levelsService.CurrentLevelController()->IsTutorialLevel() &&
        !TinyPlayerData::GetTutorialLevelComplete(_levelsService.CurrentLevelIndex())) {
        // GameService loads the level before it spawns the snake, so this subscription is in place
        // in time for the spawn.
        _playerService.OnPlayerSpawned.Add(this, &TutorialService::OnPlayerSpawned_Handler);
        ExecuteCurrentStep();
    }
}

void TutorialService::OnPlayerSpawned_Handler(Snake::SnakePlayer& player) {
    player.SnakeController()->OnFoodEaten.Add(this, &TutorialService::OnFoodEaten_Handler);
}

void TutorialService::ExecuteCurrentStep() {
    // With three steps the counter passes 0, 1 and 2, and 3 means done. Steps 0 and 2 alone would
    // stop at the missing 1 with the error below. Elements must be registered before the level's
    // loaded event, as an empty map already counts as done.
    if (_currentTutorialStep == std::ssize(_steps)) {
        TinyPlayerData::SetTutorialLevelComplete(_levelsService.CurrentLevelIndex(), true);
        EndTutorial();
    } else if (TutorialElement* element = CurrentElement()) {
        element->OnStepStarted.Add(this, &TutorialService::OnStepStarted_Handler);
        element->OnStepFinished.Add(this, &TutorialService::FinishCurrentStep);
    } else {
        Engine::Log::Error("The tutorial has no step {}", _currentTutorialStep);
    }
}

void TutorialService::OnStepStarted_Handler() {
    if (_tutorialScreen) {
        _tutorialScreen->ShowTutorialStep(CurrentElement()->Type());
    }
}

void TutorialService::OnFoodEaten_Handler(FoodType food) {
    const TutorialElement* element = CurrentElement();
    // The order matters: TutorialFor throws for a food other than Blob or Snake, so it is asked
    // only while a step is on screen.
    if (element && IsStepShown() && element->Type() == TutorialFor(food)) {
        FinishCurrentStep();
    }
}

void TutorialService::FinishCurrentStep() {
    if (_tutorialScreen) {
        _tutorialScreen->HideCurrent();
    }
    // The handlers must go before the counter moves, because CurrentElement looks up the step by
    // that counter. A finished element can then no longer advance the tutorial.
    CurrentElement()->OnStepStarted.Remove(this);
    CurrentElement()->OnStepFinished.Remove(this);
    ++_currentTutorialStep;
    ExecuteCurrentStep();
}

void TutorialService::EndTutorial() {
    _playerService.OnPlayerSpawned.Remove(this);
    // This also covers a missing screen, so the pointer can be used below.
    if (IsStepShown()) {
        _tutorialScreen->HideCurrent();
    }
    // The next tutorial level registers its own elements from step 0, so neither the counter nor
    // the old steps may carry over.
    _currentTutorialStep = 0;
    _steps.clear();
}

TutorialElement* TutorialService::CurrentElement() const {
    const auto found = _steps.find(_currentTutorialStep);
    return found == _steps.end() ? nullptr : found->second.Get();
}

// Without a screen this is false, so food cannot finish a step, though the element's own finish
// event still does.
bool TutorialService::IsStepShown() const {
    return _tutorialScreen && _tutorialScreen->IsCurrentTutorialStepActive();
}

} // namespace Infrastructure
