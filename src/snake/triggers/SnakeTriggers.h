#pragma once

#include "engine/scene/Component.h"

namespace Snake {

class EnemySnakeTrigger;
class ISnakeMovement;
class ISnakeTrigger;
class SnakeEnemy;
class SnakeFoodTrigger;
class SnakeRotationTrigger;

/// Gathers a snake's sensors and passes on what they find. Any of them may be absent; those for obstacles and paths
/// are found on the same object.
class SnakeTriggers : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize();
    void UpdatePosition(Engine::Vector3 position);
    void UpdateDirection(Engine::Vector3 direction);
    virtual void OnFoodInsideArea_Handler(bool isInside) { OnFoodInsideArea.Raise(isInside); }

    /// A pipe or a path offers its movement.
    Engine::Event<const std::shared_ptr<ISnakeMovement>&> OnSnakeMovementChanged;
    /// With the index of the bitten node.
    Engine::Event<SnakeEnemy&, int> OnSnakeEnemy;
    /// With the direction of the push and the obstacle's closest point.
    Engine::Event<Engine::Vector3, Engine::Vector3> OnDetectObstacle;
    Engine::Event<bool> OnFoodInsideArea;

private:
    void OnDisable() override { _subscriptions.reset(); }

    Engine::Ref<SnakeRotationTrigger> _rotationTrigger;
    Engine::Ref<SnakeFoodTrigger> _snakeFoodTrigger;
    Engine::Ref<EnemySnakeTrigger> _enemySnakeTrigger;
    std::vector<Engine::Ref<ISnakeTrigger>> _updateableTriggers;
    /// Owns the subscriptions to the sensors, which end with it.
    std::unique_ptr<Engine::Object> _subscriptions;
};

} // namespace Snake
