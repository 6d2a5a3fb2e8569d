#pragma once

#include "engine/math/Vector.h"

namespace LevelElements {

/// One stretch of a FinishPath. Points and directions are in the world, distances from the element's start.
class IPathElement {
public:
    virtual Engine::Vector3 StartPoint() const = 0;
    virtual Engine::Vector3 EndPoint() const = 0;
    virtual float Length() const = 0;
    virtual Engine::Vector3 GetPointAtDistance(float distance) const = 0;
    virtual Engine::Vector3 GetDirectionAtDistance(float distance) const = 0;
    /// Recomputes what the element derives from its settings and its pose.
    virtual void Rebuild() = 0;

protected:
    ~IPathElement() = default;
};

} // namespace LevelElements
