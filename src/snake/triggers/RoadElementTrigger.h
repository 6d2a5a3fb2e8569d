#pragma once

#include "engine/core/Layers.h"
#include "engine/scene/Component.h"
#include "snake/triggers/ISnakeTrigger.h"

namespace Snake {

class ISnakeMovement;

/// Looks for road elements of one kind just ahead, and reports the movement of each of them once.
class RoadElementTrigger : public Engine::Component, public ISnakeTrigger {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<const std::shared_ptr<ISnakeMovement>&> OnTriggered;

private:
    void Update() override;
    /// Null when the object is no element of this sensor's kind.
    virtual std::shared_ptr<ISnakeMovement> MovementOf(Engine::GameObject& object) = 0;

    Engine::LayerMask _layerMask;
    float _detectionDistance = 1.0f;
    std::vector<int> _usedTriggers;
};

class SnakeRotationTrigger final : public RoadElementTrigger {
private:
    std::shared_ptr<ISnakeMovement> MovementOf(Engine::GameObject& object) override;
};

class SnakePathTrigger final : public RoadElementTrigger {
private:
    std::shared_ptr<ISnakeMovement> MovementOf(Engine::GameObject& object) override;
};

} // namespace Snake
