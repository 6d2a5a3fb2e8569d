#pragma once

#include "snake/controller/SteeredInputHandler.h"

namespace Infrastructure {
class IInputService;
}

namespace Snake {

/// The snake advances while the screen is held, and the drag steers it.
class PlayerInputHandler : public SteeredInputHandler {
public:
    PlayerInputHandler(SnakeMovement& movement, Infrastructure::IInputService& inputService)
        : SteeredInputHandler(movement, true), _inputService(inputService) {}

protected:
    Engine::Vector3 ReadInput() override;

private:
    Infrastructure::IInputService& _inputService;
};

/// The snake always advances.
class PlayerNonStopInputHandler final : public PlayerInputHandler {
public:
    using PlayerInputHandler::PlayerInputHandler;

private:
    Engine::Vector3 ReadInput() override { return PlayerInputHandler::ReadInput().WithZ(1.0f); }
};

} // namespace Snake
