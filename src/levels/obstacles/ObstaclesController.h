#pragma once

#include "levels/obstacles/Obstacle.h"

namespace Engine {
class Collider;
}

namespace Infrastructure {
class CollisionHandler;
}

namespace LevelElements {

class AnimationControllerBase;

/// The root of a group of moving obstacles. It starts their movements with the level or, with `shouldEnableOnTrigger`,
/// when the snake touches its trigger during the run.
class ObstaclesController final : public Obstacle {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnContact_Handler(Engine::Collider& other);
    void StartAnimations();

    Engine::Ref<Infrastructure::CollisionHandler> _collisionHandler;
    std::vector<Engine::Ref<AnimationControllerBase>> _animationControllers;
    bool _shouldEnableOnTrigger = false;

    bool _isGameStarted = false;
    bool _isAlreadyEnabled = false;
};

} // namespace LevelElements
