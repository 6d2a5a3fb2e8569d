/*
 * Runs coroutines across frames. RoutineRunner::Start wraps a Routine in a RunningRoutine, adds it
 * to the scheduler and runs it to its first wait; ResumeAll then offers each listed routine a
 * chance to go on in every pass. A wait reaches its routine through scheduler->executing, which is
 * set only during Resume, so routines can be awaited only from there. The scheduler holds the
 * shared pointers and handles hold weak ones, so a handle expires once the list has dropped its
 * routine.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

using Detail::RunningRoutine;
using Detail::Wait;

namespace {

/// Sums of frame lengths are a hair off the round numbers that waits are given in.
constexpr double TimeTolerance = 1e-5;

struct Scheduler {
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    RunningRoutine* executing = nullptr;
    std::int64_t endOfFramePass = 0;
};

Static<Scheduler> scheduler;

} // namespace

struct Detail::RunningRoutine {
    using Handle = std::coroutine_handle<Routine::promise_type>;

    // Takes the handle over, so that the emptied Routine does not destroy the coroutine.
    // Initializing stack from root relies on root being declared first.
    explicit RunningRoutine(Routine routine) : root(std::exchange(routine._handle, {})), stack{root} {}
    ~RunningRoutine() { Stop(); }

    // The stack only borrows the handle: the awaited Routine stays the owner and lives in the
    // frame of the routine that awaits it.
    static void Nest(const Routine& routine) { scheduler->executing->stack.push_back(routine._handle); }

    // One ended owner anywhere on the stack ends the whole routine, the awaiting ones included.
    // Steps without an owner never end it this way.
    bool IsRunning() const {
        const auto hasLostOwner = [](Handle step) {
            const Life& owner = step.promise().owner;
            return owner.IsSet() && !owner.IsAlive();
        };
        return !isStopped && std::ranges::none_of(stack, hasLostOwner);
    }

    bool WasMadeBy(std::string_view methodName) const {
        // The signature reads "Engine::Routine Space::Class::Method(arguments)".
        const std::string_view signature = root.promise().signature;
        // The leading colons and the parenthesis force a whole name: "Close" finds
        // "Gate::Close(float)" but not "Gate::CloseAll()".
        return signature.find(fmt::format("::{}(", methodName)) != std::string_view::npos;
    }

    // A coroutine must not be destroyed while it runs, so a call from inside only sets the flag,
    // and Resume calls this again once the step is over.
    void Stop() {
        isStopped = true;
        if (!isExecuting && root) {
            // The nested routines are locals of the root and go with it.
            stack.clear();
            // Emptied before the destruction, as destructors of locals may call Stop again and
            // must find nothing left to destroy.
            std::exchange(root, {}).destroy();
        }
    }

    /// Counts this frame toward the wait.
    bool IsDueAfterUpdate() {
        // A wait that began in this frame is not counted yet, so NextFrame cannot resume in the
        // frame that asked for it.
        if (waitFrame == Time::FrameCount()) {
            return false;
        }
        switch (wait.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::Seconds:
        case Wait::Kind::RealSeconds:
            waited += wait.kind == Wait::Kind::Seconds ? Time::DeltaTime() : Time::UnscaledDeltaTime();
            // A sum of 0.999995 passes for a wait of 1 second. Negated so that a NaN length ends
            // the wait instead of holding it forever.
            return !(waited + TimeTolerance < wait.seconds);
        case Wait::Kind::Condition:
            return wait.isOver(wait.condition);
        case Wait::Kind::EndOfFrame:
            break;
        }
        return false;
    }

    // The pass number goes up before routines resume: a wait made during pass 5 is due in pass 6,
    // not again in pass 5.
    bool IsDueAtEndOfFrame() { return wait.kind == Wait::Kind::EndOfFrame && waitPass < scheduler->endOfFramePass; }

    /// Runs to the next wait if `isDue` says so, or at once without one.
    void Resume(bool (RunningRoutine::*isDue)()) {
        // Put back afterwards, because a routine may start another, whose Resume then runs inside
        // this one.
        RunningRoutine* const outer = std::exchange(scheduler->executing, this);
        isExecuting = true;
        try {
            // IsRunning comes first so that no condition is called for an ended owner, whose
            // members it may refer to. Being inside the try, a throwing condition ends just this
            // routine.
            isWaiting = IsRunning() && isDue && !(this->*isDue)();
            while (!isWaiting && IsRunning()) {
                Advance();
            }
        } catch (const std::exception& exception) {
            Log::Exception(exception);
            isStopped = true;
        }
        isExecuting = false;
        scheduler->executing = outer;
        if (!IsRunning()) {
            Stop();
        }
    }

    void Advance() {
        const Handle innermost = stack.back();
        innermost.resume();
        // Not done means that it either reached a wait or awaited another routine, which is now on
        // top of the stack and runs next.
        if (!innermost.done()) {
            return;
        }
        stack.pop_back();
        // Needed because IsRunning finds no lost owner in an empty stack, and the loop in Resume
        // would go on to read its back.
        isStopped |= stack.empty();
        // A nested routine's exception is rethrown by await_resume in the one awaiting it. The
        // root has none, so its exception goes to Resume to be logged.
        if (stack.empty() && root.promise().exception) {
            std::rethrow_exception(root.promise().exception);
        }
    }

    Handle root;
    /// The root and the routines that it is awaiting, innermost last.
    std::vector<Handle> stack;
    Wait wait;
    double waited = 0.0;
    std::int64_t waitFrame = 0;
    std::int64_t waitPass = 0;
    bool isWaiting = false;
    bool isExecuting = false;
    bool isStopped = false;
};

void Detail::Suspend(const Wait& wait) {
    RunningRoutine& routine = *scheduler->executing;
    routine.wait = wait;
    routine.waited = 0.0;
    routine.waitFrame = Time::FrameCount();
    routine.waitPass = scheduler->endOfFramePass;
    routine.isWaiting = true;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

void Routine::await_suspend(std::coroutine_handle<>) const {
    RunningRoutine::Nest(*this);
}

void Routine::await_resume() const {
    if (_handle.promise().exception) {
        std::rethrow_exception(_handle.promise().exception);
    }
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) {
        routine->Stop();
    }
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    // Drops handles of finished routines, so a long-lived runner does not collect them.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return handle._routine.expired(); });
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    const RoutineHandle handle(running);
    scheduler->routines.push_back(running);
    _routines.push_back(handle);
    // Comes after both lists are updated, so the first step can already stop itself through the
    // runner. That step may also destroy the runner, so no member is used after it.
    running->Resume(nullptr);
    return handle;
}

void RoutineRunner::Stop(std::string_view methodName) {
    // Over a copy, as the destructors of a routine's locals may start others.
    for (const RoutineHandle& handle : std::vector(_routines)) {
        if (handle.IsRunning() && handle._routine.lock()->WasMadeBy(methodName)) {
            handle.Stop();
        }
    }
}

void RoutineRunner::StopAll() {
    for (const RoutineHandle& handle : std::exchange(_routines, {})) {
        handle.Stop();
    }
}

namespace {

void ResumeAll(bool (RunningRoutine::*isDue)()) {
    auto& routines = scheduler->routines;
    // Indexed up to a count taken beforehand, as a routine may start others and so reallocate the
    // vector. New ones have already run to their first wait.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        routines[i]->Resume(isDue);
    }
    std::erase_if(routines, [](const auto& routine) { return routine->isStopped; });
}

} // namespace

void Routines::ResumeAfterUpdate() {
    ResumeAll(&RunningRoutine::IsDueAfterUpdate);
}

void Routines::ResumeAtEndOfFrame() {
    ++scheduler->endOfFramePass;
    ResumeAll(&RunningRoutine::IsDueAtEndOfFrame);
}

} // namespace Engine
