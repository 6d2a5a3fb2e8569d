/*
 * Turns a movement's vector into new places for a snake's leading node and its scene object. The
 * controller's appliers hand the model a position and put the object on the head; the model's own
 * appliers write a position into the first or last node. AdaptToMovement picks the controller's
 * applier and tells the model the movement type together, since both must agree on which end
 * leads.
 */
#include "snake/movement/MovementAppliers.h"

#include "snake/model/SnakeModel.h"
#include "snake/movement/PushSnakeMovement.h"
#include "snake/movement/SuctionSnakeMovement.h"

namespace Snake {

using namespace Engine;

namespace {

/// The direction of a shorter step is mostly rounding error, and would leave a stopping snake looking anywhere.
constexpr float ShortestSteeringStep = 1e-3f;

void MoveNode(SnakeNode& node, Vector3 position) {
    // The direction comes from the old position, so it has to be worked out before that is
    // overwritten. A step of 0.0005 still moves the node but keeps its direction.
    if (Distance(position, node.Position) >= ShortestSteeringStep) {
        node.Direction = (position - node.Position).Normalized();
    }
    node.Position = position;
}

} // namespace

void ForwardMovementApplier::ApplyMovement(Vector3 movement) {
    _snake.Translate(movement);
    _model.ApplyMovement(_snake.Position());
}

void BackwardMovementApplier::ApplyMovement(Vector3 movement) {
    _model.ApplyMovement(movement);
    _snake.SetPosition(_model.Nodes().front().Position);
}

void SmoothBackwardMovementApplier::ApplyMovement(Vector3 movement) {
    // A push yields a step where suction yields a place, so the tail's position is added first: a
    // tail at z = 10 and a step of -0.2 give 9.8.
    _model.ApplyMovement(_model.Nodes().back().Position + movement);
    _snake.SetPosition(_model.Nodes().front().Position);
}

void MovementApplier::ApplyMovement(Vector3 position) {
    MoveNode(_model.Nodes().front(), position);
}

void ReversedMovementApplier::ApplyMovement(Vector3 position) {
    MoveNode(_model.Nodes().back(), position);
}

void AdaptToMovement(const ISnakeMovement* movement, GameObject& snake, SnakeModel& model,
                     std::unique_ptr<IMovementApplier>& applier, PushedBody pushed) {
    // Shoves derive from BaseSnakeMovement and count as on the road, so the backward push must be
    // tested before the plain road case below.
    const bool isOnRoad = dynamic_cast<const BaseSnakeMovement*>(movement) != nullptr;
    const bool keepsStill = pushed == PushedBody::KeepsStill && dynamic_cast<const TimedPushMovement*>(movement);
    model.SetActivePositionEffects(isOnRoad && !keepsStill);
    if (dynamic_cast<const SuctionSnakeMovement*>(movement)) {
        applier = std::make_unique<BackwardMovementApplier>(snake, model);
        model.SetEffectsActive(false);
        model.SetMovement(SnakeMovementType::SuctionSnakeMovement);
    } else if (dynamic_cast<const BackwardPushSnakeMovement*>(movement)) {
        applier = std::make_unique<SmoothBackwardMovementApplier>(snake, model);
        model.SetMovement(SnakeMovementType::BackwardPushSnakeMovement);
    } else if (isOnRoad) {
        applier = std::make_unique<ForwardMovementApplier>(snake, model);
        if (!keepsStill) {
            model.SetEffectsActive(true);
        }
        model.SetMovement(SnakeMovementType::BaseSnakeMovement);
    }
}

} // namespace Snake
