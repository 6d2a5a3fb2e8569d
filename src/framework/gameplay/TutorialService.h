#pragma once

#include "engine/core/Ref.h"
#include "framework/hub/IService.h"

#include <map>

namespace LevelElements {
class TutorialElement;
}

namespace Snake {
class SnakePlayer;
enum class FoodType;
} // namespace Snake

namespace UI {
class ITutorialScreen;
}

namespace Infrastructure {

class LevelsMangerService;
class PlayerService;

/// Walks the player through the numbered steps of a tutorial level, once.
class TutorialService final : public IService, public Engine::Object {
public:
    TutorialService(LevelsMangerService& levelsService, PlayerService& playerService)
        : _levelsService(levelsService), _playerService(playerService) {}

    void Init() override;
    void Dispose() override;

    /// Steps are numbered from 0 without gaps. The first element of a step wins.
    void RegisterTutorialElement(LevelElements::TutorialElement& element);
    void RegisterTutorialScreen(UI::ITutorialScreen& screen);

private:
    void OnLevelLoaded_Handler();
    void OnPlayerSpawned_Handler(Snake::SnakePlayer& player);
    void OnStepStarted_Handler();
    void OnFoodEaten_Handler(Snake::FoodType food);
    void ExecuteCurrentStep();
    void FinishCurrentStep();
    void EndTutorial();
    LevelElements::TutorialElement* CurrentElement() const;
    bool IsStepShown() const;

    LevelsMangerService& _levelsService;
    PlayerService& _playerService;
    std::map<int, Engine::Ref<LevelElements::TutorialElement>> _steps;
    Engine::Ref<UI::ITutorialScreen> _tutorialScreen;
    int _currentTutorialStep = 0;
};

} // namespace Infrastructure
