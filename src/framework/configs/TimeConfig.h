#pragma once

namespace Engine {
class Fields;
}

namespace Configs {

struct TimeConfig {
    float SlowMotionTimeScale = 0.0f;
    /// A blend takes 1 / this seconds of real time.
    float SlowMotionTransitionSpeed = 0.0f;

    void Describe(Engine::Fields& fields);
};

} // namespace Configs
