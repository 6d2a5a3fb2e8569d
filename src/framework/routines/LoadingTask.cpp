#include "framework/routines/LoadingTask.h"

namespace Infrastructure {

using namespace Engine;

namespace {

Routine Coroutine_Load(std::function<bool()> isDone, std::shared_ptr<bool> isCompleted, Action onDone) {
    co_await WaitUntil([&] { return isDone(); });
    *isCompleted = true;
    onDone();
}

} // namespace

void LoadingTask::Start(std::function<bool()> isDone, Action onDone) {
    _runner.StartCoroutine(Coroutine_Load(std::move(isDone), _isCompleted, std::move(onDone)));
}

} // namespace Infrastructure
