/*
 * Supplies the steering with the input service's current vector.
 */
#include "snake/player/PlayerInputHandler.h"

#include "framework/input/IInputService.h"

namespace Snake {

Engine::Vector3 PlayerInputHandler::ReadInput() {
    return _inputService.InputVector();
}

} // namespace Snake
