#pragma once

#include "engine/core/Layers.h"
#include "engine/scene/Component.h"
#include "snake/triggers/ISnakeTrigger.h"

namespace Snake {

class SnakeEnemy;

/// Reports, every frame, the enemy snake at the mouth. Its box grows with the head.
class EnemySnakeTrigger final : public Engine::Component, public ISnakeTrigger {
public:
    void Describe(Engine::Fields& fields) override;

    /// With the index of the bitten node.
    Engine::Event<SnakeEnemy&, int> OnTriggered;

private:
    void Update() override;

    Engine::Ref<Engine::GameObject> _raycastRoot;
    Engine::LayerMask _layerMask;
    float _zoneZShift = 0.0f;
    Engine::Vector3 _overlapBox{0.2f, 0.5f, 0.4f};
};

} // namespace Snake
