#pragma once

#include "snake/controller/SnakeControllerBase.h"

namespace Snake {

/// The player's snake from the start of the road to the finish line.
class SnakePlayerController final : public SnakeControllerBase {
public:
    SnakePlayerController(const Configs::SnakeConfig& snakeConfig, const Configs::MovementConfig& movementConfig,
                          Engine::GameObject& snake);

    /// Starts at the configured level plus the saved length upgrade.
    void Init() override;
    void PlayUpgradeEffect();

private:
    void SnakeDied() override;
    void OnCollisionEnterTriggerHandler(Engine::Collider& other) override;
};

} // namespace Snake
