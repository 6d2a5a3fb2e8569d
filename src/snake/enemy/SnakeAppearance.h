#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class MeshRenderer;
} // namespace Engine

namespace Configs {
struct EnemiesConfig;
}

namespace Snake {

class SnakeControllerBase;

/// Paints an enemy as edible or as too big.
class SnakeAppearance final {
public:
    SnakeAppearance(Engine::GameObject& snake, const Configs::EnemiesConfig& enemiesConfig,
                    SnakeControllerBase& controller);

    void Refresh(bool isTooBig);

private:
    void RefreshTail(bool isTooBig);
    void RefreshHead(bool isTooBig);

    const Configs::EnemiesConfig& _enemiesConfig;
    SnakeControllerBase& _controller;
    Engine::Ref<Engine::MeshRenderer> _renderer;
};

} // namespace Snake
