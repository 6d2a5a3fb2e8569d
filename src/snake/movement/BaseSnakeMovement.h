#pragma once

#include "engine/core/Layers.h"
#include "snake/movement/ISnakeMovement.h"

namespace Snake {

/// Running on the road: steered sideways, held back by its edges and by obstacles, over slopes and into holes.
class BaseSnakeMovement : public ISnakeMovement {
public:
    void Initialize(Engine::LayerMask groundLayerMask, float bodyRadius, float borderOffset);

    SnakeMovementPriorityType Priority() const override { return SnakeMovementPriorityType::Low; }
    Engine::Vector3 GetMovementVector(float timeStep, Engine::Vector3 input) override;

    float SpeedMultiplier() const { return _speedMultiplier; }
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }

protected:
    /// Each check returns what is left of `movement`.
    Engine::Vector3 CheckRoadBounds(Engine::Vector3 movement) const;
    Engine::Vector3 CheckSideMovement(Engine::Vector3 movement) const;
    Engine::Vector3 CheckForwardMovement(Engine::Vector3 movement, float maxDistance) const;
    Engine::Vector3 CheckGround(Engine::Vector3 movement, float timeStep);
    void Complete() { OnComplete.Raise(); }

private:
    Engine::LayerMask _groundLayerMask;
    Engine::LayerMask _obstaclesLayerMask;
    float _bodyRadius = 0.0f;
    float _borderOffset = 0.0f;
    float _fallSpeed = 0.0f;
    float _speedMultiplier = 1.0f;
};

} // namespace Snake
