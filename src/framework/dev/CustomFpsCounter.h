#pragma once

#include "engine/scene/Component.h"

namespace Infrastructure {

/// Writes the rate of pictures into the text on its object.
class CustomFpsCounter final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    /// Seconds between two readings.
    float _refreshRate = 0.5f;
    double _timer = 0.0;
};

} // namespace Infrastructure
