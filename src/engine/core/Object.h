#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

/// What outsiders keep of an Object to learn that it is gone. Main thread only.
class Life {
public:
    Life() = default;
    Life(const Life& other) : _state(other._state) {
        if (_state) {
            ++_state->holders;
        }
    }
    Life(Life&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Life() {
        if (_state) {
            Release();
        }
    }

    /// False for a Life of no object.
    bool IsSet() const { return _state != nullptr; }
    /// The object has been neither destroyed nor let go of.
    bool IsAlive() const { return _state && !_state->hasEnded; }
    /// The object may still be touched, as a destroyed one may until the end of its frame.
    bool IsInMemory() const { return _state && !_state->isFreed; }
    friend bool operator==(const Life&, const Life&) = default;

private:
    friend class Object;

    struct State {
        int holders = 1;
        bool hasEnded = false;
        bool isFreed = false;
    };

    void Release();

    State* _state = nullptr;
};

/// The base of whatever can own a subscription, a routine or a tween, or be held by a Ref. Components and game
/// objects are Objects; a plain class derives from it as well. Interfaces do not, so that they can be mixed freely.
class Object {
public:
    Object() = default;
    /// A copy has a life of its own.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const Life& GetLife() const;
    bool HasEnded() const { return _life.IsSet() && !_life.IsAlive(); }
    /// Ends the subscriptions, routines and tweens that this object owns, ahead of its freeing.
    void EndLife();

private:
    mutable Life _life;
};

/// The Object behind a pointer to a class or to an interface; null when there is none.
template <class T>
const Object* AsObject(const T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return pointer;
    } else {
        return dynamic_cast<const Object*>(pointer);
    }
}

/// Wraps a callback so that it does nothing once `owner` has ended. For callbacks handed to longer-lived things.
template <class Callback>
auto Guard(const Object* owner, Callback callback) {
    return [life = owner->GetLife(), callback = std::move(callback)](auto&&... arguments) {
        if (life.IsAlive()) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

/// Ends `object` now and frees it at the end of the frame.
void Retire(std::unique_ptr<Object> object);
/// Frees what has been retired. Called by the runtime.
void FreeRetired();

/// Makes a plain object that may be replaced while it runs. When its last holder lets go it is retired, not freed,
/// so the method that caused this can return safely.
template <class T, class... Arguments>
std::shared_ptr<T> Make(Arguments&&... arguments) {
    static_assert(std::is_base_of_v<Object, T>, "derive from Engine::Object");
    return {new T(std::forward<Arguments>(arguments)...), [](T* object) { Retire(std::unique_ptr<Object>(object)); }};
}

} // namespace Engine
