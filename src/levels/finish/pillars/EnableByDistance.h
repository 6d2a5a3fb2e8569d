#pragma once

#include "engine/scene/Component.h"

namespace LevelElements {

/// Keeps objects switched off until the camera has come within `distance` of them.
class EnableByDistance final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnDisable() override { _enablerCoroutine.Stop(); }

    Engine::Routine Coroutine_Enable();

    float _delayBetweenChecks = 0.0f;
    float _distance = 0.0f;
    std::vector<Engine::Ref<Engine::GameObject>> _objectsToEnable;
    Engine::RoutineHandle _enablerCoroutine;
};

} // namespace LevelElements
