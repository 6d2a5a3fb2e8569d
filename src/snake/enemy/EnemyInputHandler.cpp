/*
 * Steers an enemy by asking its path for an input vector at its position.
 */
#include "snake/enemy/EnemyInputHandler.h"

#include "engine/core/Time.h"
#include "snake/movement/PathSteeringHandler.h"

namespace Snake {

Engine::Vector3 EnemyInputHandler::ReadInput() {
    return _pathComponent.GetInputVector(_transform.Position(), Engine::Time::DeltaTime());
}

} // namespace Snake
