#pragma once

namespace Engine {
class Collider;
}

namespace Snake {
class SnakePlayer;
}

namespace LevelElements {

/// The player's snake when `collider` is its own, on the player's layer; null for anything else.
Snake::SnakePlayer* FindPlayer(const Engine::Collider& collider);

} // namespace LevelElements
