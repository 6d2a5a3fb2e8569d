#pragma once

#include "engine/math/Vector.h"
#include "framework/hub/IService.h"

namespace Infrastructure {

class InputHandler;

/// The finger, as the player's snake reads it.
class IInputService : public IService {
public:
    /// A finger is down and being followed.
    virtual bool isMoving() const = 0;
    /// Read it once a frame: a read may advance its smoothing.
    virtual Engine::Vector3 InputVector() = 0;
    /// Listens to this touch area from now on.
    virtual void SetInputHandler(InputHandler& handler) = 0;
    virtual void ReleaseInput() = 0;
    virtual void EnableInput(bool isActive) = 0;
};

} // namespace Infrastructure
