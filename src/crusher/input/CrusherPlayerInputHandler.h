#pragma once

#include "engine/math/Vector.h"

namespace Configs {
struct CrusherMovementConfig;
}

namespace Infrastructure {
class IInputService;
}

namespace Snake {

class ICrusherSnakeInputHandler {
public:
    virtual ~ICrusherSnakeInputHandler() = default;

    /// Sets `movement` to this frame's step of a snake that last went along `direction`; false when there is none.
    virtual bool HandleInput(Engine::Vector3 direction, Engine::Vector3& movement) = 0;
    virtual void SetActive(bool isActive) = 0;
};

/// Turns the snake towards the joystick's direction and moves it at the upgraded speed.
class CrusherPlayerInputHandler final : public ICrusherSnakeInputHandler {
public:
    CrusherPlayerInputHandler(Infrastructure::IInputService& inputService, const Configs::CrusherMovementConfig& config)
        : _inputService(inputService), _movementConfig(config) {}

    bool HandleInput(Engine::Vector3 direction, Engine::Vector3& movement) override;
    void SetActive(bool isActive) override { _isActive = isActive; }

private:
    Infrastructure::IInputService& _inputService;
    const Configs::CrusherMovementConfig& _movementConfig;
    bool _isActive = true;
};

} // namespace Snake
