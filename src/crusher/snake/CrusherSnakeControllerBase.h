#pragma once

#include "snake/controller/SnakeControllerCore.h"

namespace Crusher {
class StickmanEnemy;
}

namespace Snake {

class CrusherSnakeTriggers;

/// A snake of the player's in the arena: it goes any way along the ground, and eats stickmen for their bones.
class CrusherSnakeControllerBase : public SnakeControllerCore {
public:
    /// The stickman is still in play and there is room for more bones.
    static bool CanPerformEating(const Crusher::StickmanEnemy* enemy);

    /// Starts at the configured level plus the runner's length upgrade.
    void Init() override;
    CrusherSnakeTriggers& Triggers() const;
    /// The way it last went, of unit length.
    Engine::Vector3 LastDirection() const { return _lastDirection; }

protected:
    /// A derived controller sets `_movementApplier`.
    CrusherSnakeControllerBase(const Configs::MovementConfig& movementConfig, const Configs::SnakeConfig& snakeConfig,
                               Engine::GameObject& snake);

    /// Makes the way of `movement` the last direction, unless it has none.
    void Face(Engine::Vector3 movement);

private:
    Engine::Vector3 UpVector() const override;
    void SnakeDied() override;
    void OnCollisionEnterTriggerHandler(Engine::Collider& other) override;
    void OnDetectObstacle_Handler(Engine::Vector3 direction, Engine::Vector3 closestPoint) override;
    void OnSliceSurvived(int keptCount, int initNodesCount) override;

    /// Gates only play their effects here: they do not change the level.
    void HandleTrigger(Engine::Collider& other);
    void HandleStickman(Engine::Collider& other);
    void PlayEatEffects(const Crusher::StickmanEnemy& enemy);

    Engine::Vector3 _lastDirection = Engine::Vector3::Forward;
};

} // namespace Snake
