#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"

#include <vector>

namespace Engine {
class Collider;
}

namespace Playtest {

/// An obstacle or a damager, watched frame by frame so as to tell where it will be.
class Hazard {
public:
    explicit Hazard(Engine::Collider& collider);

    /// Call once a frame.
    void Watch();
    /// Looks for a cycle in what has been seen. Call before a round of forecasts.
    void FindPeriod();

    bool IsPresent() const;
    bool IsMoving() const;
    bool Cuts() const { return _cuts; }
    const Engine::Bounds& Now() const { return _history.back(); }
    /// By its cycle once it has been seen to repeat; until then, anywhere that it may be heading.
    Engine::Bounds Forecast(int frames) const;

private:
    const Engine::Bounds& Ago(int frames) const;

    Engine::Ref<Engine::Collider> _collider;
    bool _cuts = false;
    std::vector<Engine::Bounds> _history;
    /// 0 for none.
    int _period = 0;
};

} // namespace Playtest
