#include "engine/core/Object.h"

#include "engine/core/Ref.h"

#include <vector>

namespace Engine {

namespace {

// Not a Static: the resetting of those is itself what retires the last objects.
std::vector<std::unique_ptr<Object>> retired;

} // namespace

void Life::Release() {
    if (--_state->holders == 0) {
        delete _state;
    }
}

Object::~Object() {
    if (_life._state) {
        _life._state->hasEnded = true;
        _life._state->isFreed = true;
    }
}

const Life& Object::GetLife() const {
    if (!_life._state) {
        _life._state = new Life::State;
    }
    return _life;
}

void Object::EndLife() {
    GetLife()._state->hasEnded = true;
}

void Retire(std::unique_ptr<Object> object) {
    object->EndLife();
    retired.push_back(std::move(object));
}

void FreeRetired() {
    // A destructor may retire further objects, so none runs while the list is being changed.
    while (!retired.empty()) {
        const std::unique_ptr<Object> object = std::move(retired.back());
        retired.pop_back();
    }
}

void ThrowNullReference() {
    throw NullReferenceError("an empty reference was used, or one to an object that is gone");
}

} // namespace Engine
