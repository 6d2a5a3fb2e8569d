#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <stdexcept>

namespace Engine {

class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference();

/// A weak handle to an Object, or to an interface of one. It reads null once the object has been freed, which for a
/// destroyed one is at the end of the frame. Using a null one throws. `T` may be only declared where it is stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : _pointer(pointer) {
        if (const Object* object = AsObject(pointer)) {
            _life = object->GetLife();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _life.IsInMemory() ? _pointer : nullptr; }
    /// Not null and not destroyed either.
    bool IsAlive() const { return _life.IsAlive(); }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsInMemory()) {
            ThrowNullReference();
        }
        return *_pointer;
    }

private:
    T* _pointer = nullptr;
    Life _life;
};

} // namespace Engine
