#pragma once

#include "engine/scene/Component.h"

namespace Infrastructure {

/// Spins on the loading canvas.
class LoadingIcon final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    /// Degrees a second.
    float _rotationSpeed = 0.0f;
};

} // namespace Infrastructure
