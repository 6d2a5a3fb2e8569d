#pragma once

#include "engine/scene/Component.h"
#include "snake/enemy/SnakeEnemyController.h"
#include "snake/triggers/IObstacle.h"

namespace Configs {
struct EnemiesConfig;
}

namespace Infrastructure {
class EnemiesService;
}

namespace UI {
class SnakeLevelPlaneController;
}

namespace Snake {

class SnakeAppearance;

/// A snake placed on the road: a meal up to the player's level, an obstacle above it.
class SnakeEnemy final : public Engine::Component, public IObstacle {
public:
    SnakeEnemy();
    ~SnakeEnemy() override;

    void Describe(Engine::Fields& fields) override;

    void Refresh(int playerLevel);
    /// Grows an enemy that keeps up with the player's length upgrades; nothing for any other.
    void ChangeSnakeLevel(int amount);
    bool IsTooBig() const { return _isTooBig; }
    bool CanPushFromMe() const override { return _isTooBig; }
    SnakeEnemyController& Controller() const { return *_controller; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override { _controller->Update(); }
    void LateUpdate() override { _controller->LateUpdate(); }
    void OnDisable() override;

    int _snakeLevel = 0;
    bool _shouldSyncLevelWithPlayerUpgrades = false;
    float _snakeSpeed = 0.0f;
    Engine::Ref<UI::SnakeLevelPlaneController> _levelPlane;
    /// Shown while it is too big, so that this can be told by more than colour.
    std::vector<Engine::Ref<Engine::GameObject>> _tooBigMarks;
    float _widthForFirstLevel = 0.0f;
    float _lengthForFirstLevel = 0.0f;

    Engine::Ref<Infrastructure::EnemiesService> _enemiesService;
    const Configs::EnemiesConfig* _enemiesConfig = nullptr;
    std::unique_ptr<Configs::MovementConfig> _movementConfig;
    std::unique_ptr<Configs::SnakeConfig> _snakeConfig;
    std::unique_ptr<SnakeEnemyController> _controller;
    std::unique_ptr<SnakeAppearance> _snakeAppearance;
    int _playerLevel = 0;
    bool _isTooBig = false;
};

} // namespace Snake
