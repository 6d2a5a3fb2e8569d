#pragma once

#include "engine/scene/Component.h"

namespace Snake {

/// Spreads the projectiles of a volley evenly over a circle around the line of flight.
class ProjectilesBifurcator final : public Engine::Component {
public:
    void Initialize(int currentUpgrades);

    /// One offset for each projectile.
    const std::vector<Engine::Vector3>& Points() const { return _points; }
    float MoveTime() const { return _moveTime; }

private:
    std::vector<Engine::Vector3> _points;
    float _moveTime = 0.0f;
};

} // namespace Snake
