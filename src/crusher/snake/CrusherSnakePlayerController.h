/*
 * Declares the controller that joins the joystick to the common arena snake: input comes through a
 * handler that it owns, and the movement goes to the applier of the base class.
 */
#pragma once

#include "crusher/input/CrusherPlayerInputHandler.h"
#include "crusher/snake/CrusherSnakeControllerBase.h"

namespace Snake {

/// The snake that the joystick steers.
class CrusherSnakePlayerController final : public CrusherSnakeControllerBase {
public:
    CrusherSnakePlayerController(const Configs::SnakeConfig& snakeConfig, const Configs::MovementConfig& movementConfig,
                                 const Configs::CrusherMovementConfig& crusherMovementConfig,
                                 Engine::GameObject& snake);

    void Update() override;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    void SetInputActive(bool isActive) override { _inputHandler->SetActive(isActive); }

    /// A finger is down on the touch area.
    bool isMoving() const;

private:
    // Has to stay above _inputHandler: members are initialised in the order of declaration, and
    // the handler is built from this reference.
    Infrastructure::IInputService& _inputService;
    std::unique_ptr<ICrusherSnakeInputHandler> _inputHandler;
};

} // namespace Snake
