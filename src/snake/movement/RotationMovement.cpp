/*
 * Carries a snake over a pipe in phases: to the entry point, around the axis, to the exit point,
 * done. Each call returns the way from the snake's current position, so SetPosition must come
 * before it. During the spiral a copied point travels along the axis and turns, and the snake is
 * placed above it.
 */
#include "snake/movement/RotationMovement.h"

#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "framework/configs/MovementConfig.h"

namespace Snake {

using namespace Engine;

namespace {

constexpr float EntryReach = 0.1f;
constexpr float ExitReach = 0.05f;

} // namespace

RotationMovement::RotationMovement(Vector3 startPosition, GameObject& mainPoint, GameObject& exitPoint,
                                   float pipeRadius, float forwardSpeed, float rotationSpeed, float length)
    : _mainPoint(Instantiate(mainPoint, mainPoint.Parent())), _exitPoint(exitPoint),
      _entryPoint(mainPoint.Position() + mainPoint.Up() * pipeRadius), _pipeRadius(pipeRadius),
      _forwardSpeed(forwardSpeed), _rotationSpeed(rotationSpeed), _length(length),
      _rotationDirection(Math::Sign(startPosition.x)) {}

void RotationMovement::Initialize(float snakeRadius) {
    _snakeRadius = snakeRadius;
    Log::Info("[BUG] Rotation Movement Started");
}

Vector3 RotationMovement::GetMovementVector(float timeStep, Vector3 /*input*/) {
    Vector3 movement;
    switch (_phase) {
    case Phase::Entry:
        movement = Approach(_entryPoint, EntryReach, Phase::Rotation, timeStep);
        break;
    case Phase::Rotation:
        movement = Spiral(timeStep);
        break;
    case Phase::Exit:
        movement = Approach(_exitPoint->Position(), ExitReach, Phase::Complete, timeStep);
        break;
    case Phase::Complete:
        break;
    }
    // Tested after the switch, so the call that reaches the exit raises the event and still
    // returns its step.
    if (_phase == Phase::Complete) {
        OnComplete.Raise();
    }
    return movement;
}

Vector3 RotationMovement::Approach(Vector3 point, float reach, Phase next, float timeStep) {
    const Vector3 way = point - Position();
    // The new phase takes effect on the next call; this one still steps toward the old point, by
    // no more than the distance left.
    if (way.Magnitude() <= reach) {
        _phase = next;
    }
    return ClampMagnitude(way, Config().ForwardSpeed * timeStep);
}

Vector3 RotationMovement::Spiral(float timeStep) {
    const float advance = _forwardSpeed * timeStep;
    _currentLength += advance;
    _mainPoint->Translate(Vector3::Forward * advance);
    _mainPoint->Rotate(Vector3::Forward, _rotationDirection * _rotationSpeed * timeStep);
    // With a length of 10 and an advance of 0.5, the 20th step reaches exactly 10 and the 21st
    // starts the exit.
    if (_currentLength > _length) {
        _phase = Phase::Exit;
    }
    // The entry point lies only the pipe's radius from the axis, so the snake's own radius is
    // gained once the spiral starts.
    return _mainPoint->Position() + _mainPoint->Up() * (_pipeRadius + _snakeRadius) - Position();
}

} // namespace Snake
