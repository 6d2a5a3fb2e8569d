#pragma once

#include "crusher/snake/CrusherSnakeSatelliteController.h"
#include "snake/player/PlayerSnakeBase.h"

namespace Snake {

/// One of the smaller snakes that follow the player's and eat for it.
class CrusherSnakeSatellite final : public PlayerSnakeBase {
public:
    CrusherSnakeSatelliteController& Init(CrusherSnakePlayer& player, Engine::Vector3 offset);
    /// After Init.
    CrusherSnakeSatelliteController& SnakeController() const;
};

} // namespace Snake
