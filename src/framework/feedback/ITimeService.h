#pragma once

#include "engine/core/Event.h"
#include "framework/hub/IService.h"

#include <limits>

namespace Infrastructure {

/// Blends the game into and out of slow motion. A blend takes 1 / `speed` seconds of real time, and stops the one
/// before it.
class ITimeService : public IService {
public:
    /// Stands for the config's SlowMotionTransitionSpeed, as does any not-a-number.
    static constexpr float ConfiguredSpeed = std::numeric_limits<float>::quiet_NaN();

    /// Ends at a scale of exactly 1.
    virtual void SetDefaultTimeScale(float speed = ConfiguredSpeed, Engine::Action onComplete = {}) = 0;
    virtual void SetSlowMotion(float speed = ConfiguredSpeed) = 0;
};

} // namespace Infrastructure
