#pragma once

#include "engine/scene/Component.h"
#include "framework/routines/ICoroutineRunnerService.h"

namespace Infrastructure {

/// Offers a component's own routines as a service.
class CoroutineRunnerBase : public Engine::Component, public ICoroutineRunnerService {
public:
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override;
    void CustomStopCoroutine(const Engine::RoutineHandle& handle) override;
    void StopCoroutine(std::string_view methodName) override;
    void StopAllCoroutines() override;
};

/// The shared runner: one for the whole process, registered first in every hub.
class CoroutineRunnerService final : public CoroutineRunnerBase {
private:
    void OnCreate() override;
};

} // namespace Infrastructure
