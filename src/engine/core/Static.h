#pragma once

namespace Engine {

namespace Detail {
void ResetAtShutdown(void (*reset)(void*), void* variable);
}

/// Drops every Static, newest first. Called by the runtime when it shuts down.
void ResetStatics();

/// State that lasts as long as the running game: made on first use, gone at shutdown. Every mutable static is one of
/// these, so that several games can run one after another in a process. A static Ref or Event needs no wrapping, as
/// it empties itself.
template <class T>
class Static {
public:
    T& operator*() {
        if (!_value) {
            _value = new T();
            Detail::ResetAtShutdown(&Reset, this);
        }
        return *_value;
    }
    T* operator->() { return &**this; }

private:
    static void Reset(void* variable) {
        T* value = static_cast<Static*>(variable)->_value;
        static_cast<Static*>(variable)->_value = nullptr;
        delete value;
    }

    T* _value = nullptr;
};

} // namespace Engine
