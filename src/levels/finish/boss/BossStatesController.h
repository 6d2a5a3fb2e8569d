#pragma once

#include "engine/scene/Component.h"
#include "framework/configs/BossStateType.h"

namespace Snake {
class SnakeBossFinishController;
class SnakePlayer;
} // namespace Snake

namespace LevelElements {

/// Follows the player's snake into the boss finish, and has the boss react as it is wrapped.
class BossStatesController final : public Engine::Component {
public:
    Engine::Event<BossStateType> OnBossStateChanged;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    void OnPlayerSpawned_Handler(Snake::SnakePlayer& player);
    void OnBossPreparationComplete_Handler();
    void OnPreparationComplete_Handler();
    void OnBossStateChanged_Handler(BossStateType state);

    Engine::Ref<Snake::SnakePlayer> _player;
    Engine::Ref<Snake::SnakeBossFinishController> _playerController;
};

} // namespace LevelElements
