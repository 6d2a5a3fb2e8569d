/*
 * Runs jobs on two worker threads, or on the thread that waits for them. Schedule puts a job in
 * the queue and wakes a worker; Complete takes a job that is still queued back out and runs it
 * itself, and otherwise waits for the worker. The pool's mutex guards the queue and the state
 * changes, but is free while a job executes.
 */
#include "engine/core/Job.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class WorkerPool {
public:
    static WorkerPool& Instance() {
        static WorkerPool pool;
        return pool;
    }

    void Schedule(Job& job) {
        {
            const std::lock_guard lock(_mutex);
            job._state = Job::State::Queued;
            _queue.push_back(&job);
        }
        _hasWork.notify_one();
    }

    void Complete(Job& job) {
        std::unique_lock lock(_mutex);
        if (job._state == Job::State::Queued) {
            std::erase(_queue, &job);
            Run(job, lock);
        }
        _hasFinished.wait(lock, [&] { return job._state == Job::State::Idle; });
    }

private:
    /// A frame has a few small jobs at most; more threads would only cost wake-ups.
    static constexpr int WorkerCount = 2;

    WorkerPool() {
        for (int i = 0; i < WorkerCount; ++i) {
            _workers.emplace_back([this] { Work(); });
        }
    }

    ~WorkerPool() {
        {
            const std::lock_guard lock(_mutex);
            _isClosing = true;
        }
        _hasWork.notify_all();
    }

    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            // The condition is tested again on waking, since Complete may have taken the job out
            // of the queue in the meantime.
            _hasWork.wait(lock, [this] { return _isClosing || !_queue.empty(); });
            if (_isClosing) {
                return;
            }
            Job& job = *_queue.front();
            _queue.erase(_queue.begin());
            Run(job, lock);
            _hasFinished.notify_all();
        }
    }

    // The lock must be held on entry and is held again on return. Idle is set only after Execute
    // has ended, and that is what Complete waits for.
    static void Run(Job& job, std::unique_lock<std::mutex>& lock) {
        job._state = Job::State::Running;
        lock.unlock();
        job.Execute();
        lock.lock();
        job._state = Job::State::Idle;
    }

    std::mutex _mutex;
    std::condition_variable _hasWork;
    std::condition_variable _hasFinished;
    std::vector<Job*> _queue;
    bool _isClosing = false;
    /// Last, so that the threads are joined before what they use is destroyed.
    std::vector<std::jthread> _workers;
};

void Job::Schedule() {
    Complete();
    WorkerPool::Instance().Schedule(*this);
}

void Job::Complete() {
    // The state is atomic, so an idle job is recognised here without taking the pool's mutex.
    if (_state != State::Idle) {
        WorkerPool::Instance().Complete(*this);
    }
}

} // namespace Engine
