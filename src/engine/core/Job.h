#pragma once

#include <atomic>

namespace Engine {

/// Work for the pool of worker threads. One object serves again and again, so scheduling allocates nothing.
/// Between Schedule and Complete the main thread must leave alone whatever Execute touches, and the owner must call
/// Complete before the job is destroyed.
class Job {
public:
    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job() = default;

    /// Completes the previous run first.
    void Schedule();
    /// Returns once the job has run, running it here if no worker has taken it yet. Nothing when not scheduled.
    void Complete();

    /// Must not throw, and must not touch the scene.
    virtual void Execute() = 0;

private:
    friend class WorkerPool;

    enum class State { Idle, Queued, Running };

    std::atomic<State> _state = State::Idle;
};

} // namespace Engine
