#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <source_location>
#include <string_view>
#include <vector>

namespace Engine {

namespace Detail {

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Condition, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
    bool (*isOver)(void*) = nullptr;
    void* condition = nullptr;
};

struct RunningRoutine;
void Suspend(const Wait& wait);

struct PlainWait {
    Wait wait;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const { Suspend(wait); }
    void await_resume() const {}
};

} // namespace Detail

/// Work that spans frames, written as a method:
///
///     Engine::Routine Gate::Coroutine_Close(float delay) {
///         co_await Engine::WaitSeconds(delay);
///         Host().SetActive(false);
///     }
///
/// It does nothing until it is started on a runner, and ends with the object whose method it is. Take arguments by
/// value: a reference dangles after the first wait. `co_await OtherRoutine()` runs that one to its end as part of this.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Arguments>
        explicit promise_type(Self& self, Arguments&...) {
            if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>) {
                owner = self.GetLife();
            }
        }

        Routine get_return_object(std::source_location method = std::source_location::current()) {
            signature = method.function_name();
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { exception = std::current_exception(); }

        Life owner;
        const char* signature = "";
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const;

private:
    friend struct Detail::RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

/// Each wait suspends, and resumes after the `Update` of a later frame, except for EndOfFrame.
inline Detail::PlainWait NextFrame() {
    return {};
}

inline Detail::PlainWait WaitSeconds(float seconds) {
    return {{Detail::Wait::Kind::Seconds, seconds}};
}

/// Ignores the time scale.
inline Detail::PlainWait WaitRealSeconds(float seconds) {
    return {{Detail::Wait::Kind::RealSeconds, seconds}};
}

/// Resumes after this frame is drawn; when already there, after the next.
inline Detail::PlainWait EndOfFrame() {
    return {{Detail::Wait::Kind::EndOfFrame}};
}

/// Looks at the condition once a frame: `co_await WaitUntil([&] { return _isReady; })`.
template <class Condition>
struct WaitUntil {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture by reference: GCC 12 destroys what a co_await expression captures by value twice");

    explicit WaitUntil(Condition function) : condition(function) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) {
        const auto isOver = [](void* self) { return static_cast<bool>((*static_cast<Condition*>(self))()); };
        Detail::Suspend({Detail::Wait::Kind::Condition, 0.0f, isOver, &condition});
    }
    void await_resume() const {}

    Condition condition;
};

/// Names a started routine. An empty one, or one of a routine that is over, can be stopped to no effect.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// From inside the routine itself, its current step finishes and it never resumes.
    void Stop() const;

private:
    friend class RoutineRunner;

    explicit RoutineHandle(std::weak_ptr<Detail::RunningRoutine> routine) : _routine(std::move(routine)) {}

    std::weak_ptr<Detail::RunningRoutine> _routine;
};

/// A group of running routines that can be stopped together. They stop with it.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner() { StopAll(); }

    /// Runs `routine` to its first wait, so it may be over before this returns.
    RoutineHandle Start(Routine routine);
    /// Stops those that were made by a method of this name.
    void Stop(std::string_view methodName);
    void StopAll();

private:
    std::vector<RoutineHandle> _routines;
};

/// The runtime's side: routines resume in the order in which they were started.
namespace Routines {
void ResumeAfterUpdate();
void ResumeAtEndOfFrame();
} // namespace Routines

} // namespace Engine
