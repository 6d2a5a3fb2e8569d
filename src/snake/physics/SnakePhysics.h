#pragma once

#include "engine/scene/GameObject.h"

namespace Configs {
struct SnakeConfig;
}

namespace Snake {

class ISnakeModel;

/// Gives each node an object, and every third one a trigger, so that sensors and contacts can find the body.
class SnakePhysics final {
public:
    static constexpr const char* SNAKE_PART_NAME = "SnakePart";

    /// The parts become children of `transform`.
    SnakePhysics(ISnakeModel& snakeModel, const Configs::SnakeConfig& snakeConfig, Engine::GameObject& transform);

    void Update();
    void Refresh(int currentNodesCount);
    void RemoveAllParts() { Refresh(0); }
    void Dispose() { RemoveAllParts(); }

private:
    void AddSnakePartWithCollider(int index);
    Engine::Vector3 PartScale(float nodeScale) const;

    ISnakeModel& _snakeModel;
    const Configs::SnakeConfig& _config;
    Engine::GameObject& _transform;
    std::vector<Engine::Ref<Engine::GameObject>> _snakeParts;
};

} // namespace Snake
