/*
 * Finds the snake behind a collider by layer first and component second, so a player-layer object
 * without a SnakePlayer also gives null.
 */
#include "levels/level/PlayerContact.h"

#include "engine/physics/Collider.h"
#include "framework/helpers/Constants.h"
#include "snake/player/SnakePlayer.h"

using namespace Engine;

namespace LevelElements {

Snake::SnakePlayer* FindPlayer(const Collider& collider) {
    const GameObject& object = collider.Host();
    return object.Layer() == Constants::PhysicsLayers::PLAYER ? object.GetComponent<Snake::SnakePlayer>() : nullptr;
}

} // namespace LevelElements
