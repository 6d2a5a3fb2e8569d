#pragma once

#include "engine/math/Vector.h"
#include "snake/behaviours/ISnakeBehaviour.h"

namespace Configs {
struct MovementConfig;
struct SnakeConfig;
} // namespace Configs

namespace Snake {

class SnakeMovement;

/// Pushes a snake off an obstacle: aside when the direction leans to a side at all, otherwise back.
/// One that is already on its way back from something ahead keeps going back.
class PushSnakeBehaviour final : public ISnakeBehaviour {
public:
    PushSnakeBehaviour(Engine::Vector3 targetDirection, const Configs::MovementConfig& movementConfig,
                       const Configs::SnakeConfig& snakeConfig, SnakeMovement& movement);

    void Behave() override;

private:
    Engine::Vector3 _targetDirection;
    const Configs::MovementConfig& _movementConfig;
    const Configs::SnakeConfig& _snakeConfig;
    SnakeMovement& _movement;
};

} // namespace Snake
