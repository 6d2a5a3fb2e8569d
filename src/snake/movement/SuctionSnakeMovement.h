#pragma once

#include "engine/scene/GameObject.h"
#include "snake/movement/ISnakeMovement.h"

namespace Snake {

/// Into an eater's mouth. Its vector is no step but the place where the tail belongs, and it never completes.
class SuctionSnakeMovement final : public ISnakeMovement {
public:
    explicit SuctionSnakeMovement(Engine::GameObject& target) : _target(target) {}

    SnakeMovementPriorityType Priority() const override { return SnakeMovementPriorityType::High; }
    Engine::Vector3 GetMovementVector(float, Engine::Vector3) override {
        return _target ? _target->Position() : Engine::Vector3::Zero;
    }

    Engine::GameObject* Target() const { return _target; }

private:
    Engine::Ref<Engine::GameObject> _target;
};

} // namespace Snake
