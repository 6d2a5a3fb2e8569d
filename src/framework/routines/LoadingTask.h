#pragma once

#include "engine/assets/Assets.h"
#include "framework/routines/ICoroutineRunnerService.h"

#include <functional>
#include <memory>

namespace Infrastructure {

/// One asynchronous load on a runner. The load goes on when the task is dropped.
class LoadingTask {
public:
    explicit LoadingTask(ICoroutineRunnerService& runner) : _runner(runner) {}

    /// The load is over, successfully or not.
    bool IsCompleted() const { return *_isCompleted; }

    /// Wrap a callback whose owner may go before the runner in Engine::Guard.
    template <class TAsset>
    void StartLoading(const Engine::AssetReference& reference,
                      std::function<void(const Engine::AssetLoad<TAsset>&)> completeCallback) {
        const Engine::AssetLoad<TAsset> load = Engine::Assets::LoadAsync<TAsset>(reference);
        Start([load] { return load.IsDone(); },
              [load, completeCallback = std::move(completeCallback)] {
                  if (completeCallback) {
                      completeCallback(load);
                  }
              });
    }

private:
    void Start(std::function<bool()> isDone, Engine::Action onDone);

    ICoroutineRunnerService& _runner;
    std::shared_ptr<bool> _isCompleted = std::make_shared<bool>(false);
};

} // namespace Infrastructure
