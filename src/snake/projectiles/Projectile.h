#pragma once

#include "engine/math/Vector.h"

namespace Snake {

/// What a projectile offers a pillar.
class IDamager {
public:
    virtual float Damage() const = 0;

protected:
    ~IDamager() = default;
};

class IThrowable {
public:
    virtual void Throw() = 0;

protected:
    ~IThrowable() = default;
};

/// A projectile that parts from the others of its volley.
class IBifurcationable {
public:
    /// `position` is how far it moves off the line of flight, over `moveTime` seconds.
    virtual void SetBifurcationParameters(Engine::Vector3 position, float moveTime) = 0;
    virtual void StartBifurcation() = 0;

protected:
    ~IBifurcationable() = default;
};

} // namespace Snake
