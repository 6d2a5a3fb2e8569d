#pragma once

#include "engine/core/Routine.h"
#include "framework/hub/IService.h"

#include <string_view>

namespace Infrastructure {

/// Runs routines for those who have no frame of their own. The hub's one is cleared at every level load.
class ICoroutineRunnerService : public IService {
public:
    virtual Engine::RoutineHandle StartCoroutine(Engine::Routine routine) = 0;
    /// An empty handle is ignored.
    virtual void CustomStopCoroutine(const Engine::RoutineHandle& handle) = 0;
    /// Stops every routine here that was made by a method of this name.
    virtual void StopCoroutine(std::string_view methodName) = 0;
    virtual void StopAllCoroutines() = 0;
};

} // namespace Infrastructure
