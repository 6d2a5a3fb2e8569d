#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace Engine {

using Action = std::function<void()>;

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// A copy of a record starts without subscribers.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    /// Removes every handler of `owner`.
    void Remove(const Object* owner);
    /// Removes one subscription of this method.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveMethod(owner, KeyOf(method));
    }
    void Clear();

protected:
    using MethodKey = std::array<std::uintptr_t, 2>;

    struct Handler {
        virtual ~Handler() = default;

        Life owner;
        MethodKey method{};
        bool isRemoved = false;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    void Append(const Object& owner, MethodKey method, Handler* handler);
    void CallAll(void (*call)(Handler&, void*), void* context) const;

private:
    struct List;

    void RemoveMethod(const Object* owner, MethodKey method);

    /// Shared with a raise in progress, which thereby survives the event's own destruction.
    std::shared_ptr<List> _list;
};

/// A multicast callback. A subscription ends with its owner. A handler added during a raise waits for the next one;
/// one removed is skipped; removing an absent one does nothing. An exception stops the raise and reaches the raiser.
template <class... Arguments>
class Event : public EventBase {
public:
    /// `OnDied.Add(this, &Level::OnDied_Handler)`, or with a lambda in place of the method.
    template <class Owner, class Callback>
    void Add(Owner* owner, Callback callback) {
        static_assert(std::is_base_of_v<Object, Owner>, "a subscriber derives from Engine::Object");
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            auto call = [owner, callback](Arguments... arguments) { (owner->*callback)(arguments...); };
            Append(*owner, KeyOf(callback), new Bound<decltype(call)>(call));
        } else {
            Append(*owner, {}, new Bound<Callback>(std::move(callback)));
        }
    }

    void Raise(Arguments... arguments) const {
        auto call = [&](Handler& handler) { static_cast<Callable&>(handler).Call(arguments...); };
        CallAll([](Handler& handler, void* context) { (*static_cast<decltype(call)*>(context))(handler); }, &call);
    }

private:
    struct Callable : Handler {
        virtual void Call(Arguments... arguments) = 0;
    };

    template <class Callback>
    struct Bound final : Callable {
        explicit Bound(Callback function) : callback(std::move(function)) {}
        void Call(Arguments... arguments) override { callback(arguments...); }

        Callback callback;
    };
};

} // namespace Engine
