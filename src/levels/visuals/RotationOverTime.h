#pragma once

#include "engine/scene/Component.h"

namespace LevelElements {

/// Spins its object by adding to its Euler angles in the world. Those cannot pass the vertical about x.
class RotationOverTime final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    /// Degrees a second.
    Engine::Vector3 _speed;
};

} // namespace LevelElements
