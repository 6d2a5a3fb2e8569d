/*
 * Makes steering input from a curve by aiming at a point a little further along it than the
 * snake's nearest one.
 */
#include "snake/movement/PathSteeringHandler.h"

#include "engine/assets/Fields.h"
#include "engine/core/Screen.h"
#include "engine/paths/BezierPath.h"

namespace Snake {

using namespace Engine;

namespace {

constexpr float EndReach = 0.1f;
constexpr float MaxSteering = 0.1f;
/// The sideways distance that asks for a drag across the whole screen.
constexpr float SteeringWidth = Screen::Width / 10;

} // namespace

void PathSteeringHandler::Describe(Fields& fields) {
    fields("pathComponent", _pathComponent)("speed", _speed);
}

Vector3 PathSteeringHandler::GetInputVector(Vector3 currentPosition, float deltaTime) const {
    if (!_pathComponent) {
        return Vector3::Zero;
    }
    const BezierPath& path = *_pathComponent;
    const Vector3 ahead = path.PointAtDistance(path.ClosestDistanceAlongPath(currentPosition) + _speed * deltaTime);
    // The point ahead is tested, not the snake, so steering stops shortly before the snake itself
    // gets to the end.
    if (std::abs(path.Length() - path.ClosestDistanceAlongPath(ahead)) < EndReach) {
        return Vector3::Zero;
    }
    // An offset of half a SteeringWidth gives 0.5, which is clamped to 0.1; z carries only the
    // sense of travel.
    return {Math::Clamp((ahead.x - currentPosition.x) / SteeringWidth, -MaxSteering, MaxSteering), 0.0f,
            ahead.z > currentPosition.z ? 1.0f : -1.0f};
}

} // namespace Snake
