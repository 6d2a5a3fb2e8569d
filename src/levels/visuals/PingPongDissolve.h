#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

namespace LevelElements {

/// Swings the "_Fill" of shared materials between two values.
class PingPongDissolve final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    float _minValue = 0.0f;
    float _maxValue = 0.0f;
    /// Radians a second.
    float _freq = 0.0f;
    float _phase = 0.0f;
    std::vector<std::shared_ptr<Engine::Material>> _mat;
};

} // namespace LevelElements
