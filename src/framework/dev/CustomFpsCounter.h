#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Infrastructure {

/// Shows the rate of pictures, which unlike that of frames can drop.
class CustomFpsCounter : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    /// Seconds between two readings.
    float _refreshRate = 0.5f;

private:
    void OnEnable() override;
    void Update() override;

    /// The one on its own object, unless set.
    Engine::Ref<Engine::Text> _text;
    double _timer = 0.0;
};

} // namespace Infrastructure
