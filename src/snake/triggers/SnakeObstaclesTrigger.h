#pragma once

#include "engine/core/Layers.h"
#include "engine/scene/Component.h"
#include "snake/triggers/ISnakeTrigger.h"

namespace Snake {

/// Reports, every frame, the obstacle that the head is running into. Its box grows with the head.
class SnakeObstaclesTrigger final : public Engine::Component, public ISnakeTrigger {
public:
    void Describe(Engine::Fields& fields) override;

    /// With the direction of the push and the obstacle's closest point.
    Engine::Event<Engine::Vector3, Engine::Vector3> OnObstaclesCollide;

private:
    void Update() override;

    Engine::Ref<Engine::GameObject> _raycastRoot;
    float _detectionDistance = 0.0f;
    Engine::LayerMask _layerMask;
    Engine::Vector3 _overlapBox{1.0f, 0.5f, 0.3f};
};

} // namespace Snake
