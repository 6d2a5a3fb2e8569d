/*
 * Turns steering input into the displacement for one step by passing it through a chain of checks.
 * The road edge and obstacles can cancel the sideways part, a slope redirects what is left or a
 * wall stops it, and the ground check either holds the snake at its resting height or lets it
 * fall. Fall speed carries over between steps, so the ground check should run once per step.
 * Initialize has to come first, as it supplies the masks and radii the casts use.
 */
#include "snake/movement/BaseSnakeMovement.h"

#include "engine/physics/Physics.h"
#include "framework/configs/MovementConfig.h"
#include "framework/helpers/Constants.h"

namespace Snake {

using namespace Engine;

namespace {

constexpr float RoadRayLength = 100.0f;
constexpr float SlopeRayHeight = 0.1f;
constexpr float SlopeRayLength = 1.0f;
constexpr Vector3 CastBoxHalfSize = Vector3::Uniform(0.05f);

} // namespace

void BaseSnakeMovement::Initialize(LayerMask groundLayerMask, float bodyRadius, float borderOffset) {
    _groundLayerMask = groundLayerMask;
    _obstaclesLayerMask = LayerMask::Named({"Obstacles", "SnakePart"});
    _bodyRadius = bodyRadius;
    _borderOffset = borderOffset;
}

Vector3 BaseSnakeMovement::GetMovementVector(float timeStep, Vector3 input) {
    // At speed 10, a step of 0.02 and a multiplier of 1.5, full forward input covers 0.3.
    const float maxDistance = Config().ForwardSpeed * timeStep * _speedMultiplier;
    // The sideways input is a distance that the finger has covered, not a speed.
    Vector3 movement{input.x * Config().RoadWidth * Config().TorqueSpeed, 0.0f, input.z * maxDistance};
    movement = CheckRoadBounds(movement);
    movement = CheckSideMovement(movement);
    movement = CheckForwardMovement(movement, maxDistance);
    return CheckGround(movement, timeStep);
}

Vector3 BaseSnakeMovement::CheckRoadBounds(Vector3 movement) const {
    // Probes beyond the body's flank, not its centre: a move of 0.1 with radius 0.4 and offset 0.1
    // looks for road 0.6 to that side. If none is found, only the sideways part is lost.
    const Vector3 flank{Math::Sign(movement.x) * (_bodyRadius + _borderOffset), Config().RaycastHeightOffset, 0.0f};
    const bool isOnRoad = movement.x != 0.0f && Physics::Raycast(Position() + movement + flank, Vector3::Down,
                                                                 RoadRayLength, _groundLayerMask);
    return isOnRoad ? movement : movement.WithX(0.0f);
}

Vector3 BaseSnakeMovement::CheckSideMovement(Vector3 movement) const {
    // Cast from where the forward move will end, so an obstacle beside that spot counts.
    const Vector3 origin = Position() + Vector3::Forward * movement.z;
    const Vector3 side = movement.x > 0.0f ? Vector3::Right : Vector3::Left;
    const bool isBlocked =
        movement.x != 0.0f && Physics::Raycast(origin, side, std::abs(movement.x) + _bodyRadius, _obstaclesLayerMask);
    return isBlocked ? movement.WithX(0.0f) : movement;
}

Vector3 BaseSnakeMovement::CheckForwardMovement(Vector3 movement, float maxDistance) const {
    const Vector3 direction = movement.Normalized();
    const auto hit =
        Physics::Raycast(Position() + Vector3::Up * SlopeRayHeight, direction, SlopeRayLength, _groundLayerMask);
    if (!hit) {
        return movement;
    }
    // A surface facing straight back is a wall and stops the whole move; other surfaces are
    // treated as slopes.
    if (hit->normal == Vector3::Back) {
        return Vector3::Zero;
    }
    // The result is maxDistance long, whatever length the movement had before.
    return ProjectOnPlane(direction, hit->normal).Normalized() * maxDistance;
}

Vector3 BaseSnakeMovement::CheckGround(Vector3 movement, float timeStep) {
    const float restingDistance = Config().RaycastHeightOffset + Config().GroundDistance;
    // A fall speed of zero also means grounded. While falling, the cast reaches further by the
    // distance fallen per step, 0.4 at speed 20 and a step of 0.02, so that a fast fall still
    // finds the road.
    const float slack = _fallSpeed == 0.0f ? Config().GroundDistance : _fallSpeed * timeStep;
    const Vector3 origin = Position() + movement + Vector3::Up * Config().RaycastHeightOffset;
    const auto hit = Physics::BoxCast(origin, CastBoxHalfSize, Vector3::Down, Quaternion::Identity,
                                      restingDistance + slack, _groundLayerMask);
    // A hole stops the cast, but is no ground.
    if (!hit || hit->collider->Host().Layer() != Constants::PhysicsLayers::GROUND) {
        // Speed is raised before it is used: with gravity 10 and steps of 0.02, the first drop is
        // 0.004 and the second 0.008.
        _fallSpeed += Config().Gravity * timeStep;
        return movement + Vector3::Down * (_fallSpeed * timeStep);
    }
    _fallSpeed = 0.0f;
    // Pushes the snake toward its resting height, then restores the original length so the
    // correction adds no speed.
    return (movement + hit->normal * (restingDistance - hit->distance)).Normalized() * movement.Magnitude();
}

} // namespace Snake
