/*
 * Leaves the current state, then finds the next by its class and makes it current.
 */
#include "framework/states/StateMachine.h"

#include "engine/core/Enum.h"

namespace Infrastructure {

IExitableState& StateMachine::ChangeState(const std::type_info& type) {
    if (_currentState) {
        _currentState->Exit();
    }
    for (const std::unique_ptr<IExitableState>& entry : _states) {
        IExitableState& state = *entry;
        // Compares the exact class, so a derived state would not match its base.
        if (typeid(state) == type) {
            _currentState = &state;
            return state;
        }
    }
    throw std::out_of_range("key not found " + Engine::TypeName(type));
}

} // namespace Infrastructure
