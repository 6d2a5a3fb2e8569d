#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <optional>
#include <string>

namespace Infrastructure {

class ICoroutineRunnerService;

/// Prepares and launches the store's review flow.
class Review final : public Engine::Object {
public:
    explicit Review(ICoroutineRunnerService& coroutineRunner) : _coroutineRunner(coroutineRunner) {}

    bool IsAvailable() const { return _reviewInfo.has_value(); }
    void Initialize();
    /// Waits for a preparation under way. `action` runs afterwards, whether or not there was a review to launch.
    void ShowReview(Engine::Action action);

private:
    Engine::Routine Coroutine_RequestReviewInfo();
    Engine::Routine Coroutine_LaunchReview(Engine::Action action);

    ICoroutineRunnerService& _coroutineRunner;
    std::optional<std::string> _reviewInfo;
    Engine::RoutineHandle _requestInfoCoroutine;
};

} // namespace Infrastructure
