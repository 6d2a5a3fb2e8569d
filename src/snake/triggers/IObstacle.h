#pragma once

#include "engine/math/Vector.h"

namespace Snake {

/// Something that a snake's obstacle sensor may push it off.
class IObstacle {
public:
    virtual ~IObstacle() = default;

    virtual bool CanPushFromMe() const = 0;
    /// Whether the push goes along PushDirection, and not away from the point of contact.
    bool ShouldAlwaysPushFromMe() const { return _shouldAlwaysPushFromMe; }
    void SetShouldAlwaysPushFromMe(bool shouldAlwaysPush) { _shouldAlwaysPushFromMe = shouldAlwaysPush; }
    Engine::Vector3 PushDirection() const { return _pushDirection; }
    void SetPushDirection(Engine::Vector3 direction) { _pushDirection = direction; }

protected:
    bool _shouldAlwaysPushFromMe = false;
    Engine::Vector3 _pushDirection;
};

} // namespace Snake
