#pragma once

#include "engine/math/Vector.h"

#include <memory>

namespace Engine {
class GameObject;
}

namespace Snake {

class ISnakeModel;
class ISnakeMovement;
class SnakeModel;

class IMovementApplier {
public:
    virtual ~IMovementApplier() = default;

    virtual void ApplyMovement(Engine::Vector3 movement) = 0;
};

/// A controller's applier, which moves both the snake's object and its body.
class SnakeObjectApplier : public IMovementApplier {
public:
    SnakeObjectApplier(Engine::GameObject& snake, SnakeModel& model) : _snake(snake), _model(model) {}

protected:
    Engine::GameObject& _snake;
    SnakeModel& _model;
};

/// Moves the object by the step, and the head after it.
class ForwardMovementApplier final : public SnakeObjectApplier {
public:
    using SnakeObjectApplier::SnakeObjectApplier;
    void ApplyMovement(Engine::Vector3 movement) override;
};

/// Puts the tail at the given place, and the object on the head.
class BackwardMovementApplier final : public SnakeObjectApplier {
public:
    using SnakeObjectApplier::SnakeObjectApplier;
    void ApplyMovement(Engine::Vector3 movement) override;
};

/// Moves the tail by the step, and puts the object on the head.
class SmoothBackwardMovementApplier final : public SnakeObjectApplier {
public:
    using SnakeObjectApplier::SnakeObjectApplier;
    void ApplyMovement(Engine::Vector3 movement) override;
};

/// A model's applier: puts the head at the given place.
class MovementApplier final : public IMovementApplier {
public:
    explicit MovementApplier(ISnakeModel& model) : _model(model) {}
    void ApplyMovement(Engine::Vector3 position) override;

private:
    ISnakeModel& _model;
};

/// A model's applier: puts the tail at the given place.
class ReversedMovementApplier final : public IMovementApplier {
public:
    explicit ReversedMovementApplier(ISnakeModel& model) : _model(model) {}
    void ApplyMovement(Engine::Vector3 position) override;

private:
    ISnakeModel& _model;
};

/// Whether a shoved body sways, and has its bulges switched on, as a running one does.
enum class PushedBody { Wiggles, KeepsStill };

/// Sets a body up for the movement that has just become active: its wiggle, its bulges, its leading end, and the
/// controller's `applier`. Pipes and paths only stop the wiggle.
void AdaptToMovement(const ISnakeMovement* movement, Engine::GameObject& snake, SnakeModel& model,
                     std::unique_ptr<IMovementApplier>& applier, PushedBody pushed = PushedBody::Wiggles);

} // namespace Snake
