/*
 * Stores the handlers of an event and calls them in the order they were added. Removal only marks
 * a handler; Sweep later frees the marked ones and those whose owner has died, at the next Append
 * or at the end of a raise. CallAll counts the raises in progress, nested ones included, and
 * nothing is freed until the count is back at zero.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace Engine {

struct EventBase::List {
    static bool IsOver(const std::unique_ptr<Handler>& handler) {
        return handler->isRemoved || !handler->owner.IsAlive();
    }

    /// Handlers stay in place while a raise may be inside one of them.
    void Sweep() {
        if (raises == 0) {
            std::erase_if(handlers, IsOver);
        }
    }

    std::vector<std::unique_ptr<Handler>> handlers;
    int raises = 0;
};

void EventBase::Append(const Object& owner, MethodKey method, Handler* handler) {
    if (!_list) {
        _list = std::make_shared<List>();
    }
    _list->Sweep();
    handler->owner = owner.GetLife();
    handler->method = method;
    _list->handlers.emplace_back(handler);
}

void EventBase::Remove(const Object* owner) {
    if (_list) {
        for (const auto& handler : _list->handlers) {
            handler->isRemoved |= handler->owner == owner->GetLife();
        }
    }
}

void EventBase::RemoveMethod(const Object* owner, MethodKey method) {
    if (!_list) {
        return;
    }
    // Searches from the back, so of several equal subscriptions the latest goes first.
    const auto found = std::find_if(_list->handlers.rbegin(), _list->handlers.rend(), [&](const auto& handler) {
        return !handler->isRemoved && handler->owner == owner->GetLife() && handler->method == method;
    });
    if (found != _list->handlers.rend()) {
        (*found)->isRemoved = true;
    }
}

void EventBase::Clear() {
    if (_list) {
        for (const auto& handler : _list->handlers) {
            handler->isRemoved = true;
        }
    }
}

void EventBase::CallAll(void (*call)(Handler&, void*), void* context) const {
    if (!_list) {
        return;
    }
    // A destructor does this so that the count also drops when a handler throws. The count must
    // fall before Sweep, which does nothing while it is above zero.
    struct Raise {
        ~Raise() {
            --list->raises;
            list->Sweep();
        }

        std::shared_ptr<List> list;
    };
    const Raise raise{_list};
    ++raise.list->raises;
    const auto& handlers = raise.list->handlers;
    // The count is taken once, which leaves out handlers added during the raise. Indexing stays
    // valid if such an addition reallocates the vector.
    for (std::size_t i = 0, count = handlers.size(); i < count; ++i) {
        if (!List::IsOver(handlers[i])) {
            call(*handlers[i], context);
        }
    }
}

} // namespace Engine
