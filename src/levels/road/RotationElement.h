#pragma once

#include "engine/scene/Component.h"

namespace Snake {
class RotationMovement;
}

namespace LevelElements {

/// The mouth of a pipe round which the snake spirals.
class RotationElement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The side of the road on which `position` lies picks the way round.
    virtual std::shared_ptr<Snake::RotationMovement> GetMovement(Engine::Vector3 position);

private:
    Engine::Ref<Engine::GameObject> _mainPoint;
    Engine::Ref<Engine::GameObject> _exitPoint;
    float _radius = 0.0f;
    float _forwardSpeed = 0.0f;
    float _rotationSpeed = 0.0f;
    float _length = 0.0f;
};

/// A pipe that tips over as the snake travels along it, until its up axis lies along the forward axis of `endValue`.
class FallingRotationElement final : public RotationElement {
public:
    void Describe(Engine::Fields& fields) override;

    std::shared_ptr<Snake::RotationMovement> GetMovement(Engine::Vector3 position) override;

private:
    void Update() override;

    Engine::Ref<Engine::GameObject> _endValue;

    std::shared_ptr<Snake::RotationMovement> _rotationMovement;
    Engine::Quaternion _startRotation;
    Engine::Quaternion _targetRotation;
};

} // namespace LevelElements
