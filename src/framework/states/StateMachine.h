#pragma once

#include "engine/core/Object.h"
#include "framework/states/IState.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Infrastructure {

/// One state of each class, and the switch between them. A state may enter the next from its own Enter.
class StateMachine : public Engine::Object {
public:
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// Exits the current state first. Throws for a state that the machine does not have.
    template <class TState>
    void EnterState() {
        static_cast<TState&>(ChangeState(typeid(TState))).Enter();
    }

    template <class TState, class TParameter>
    void EnterState(TParameter parameter) {
        static_cast<TState&>(ChangeState(typeid(TState))).Enter(parameter);
    }

    /// Null before the first switch.
    const IExitableState* CurrentState() const { return _currentState; }

    template <class TState>
    bool IsIn() const {
        return dynamic_cast<const TState*>(_currentState) != nullptr;
    }

protected:
    StateMachine() = default;
    ~StateMachine() override = default;

    template <class TState, class... Arguments>
    void AddState(Arguments&&... arguments) {
        _states.push_back(std::make_unique<TState>(std::forward<Arguments>(arguments)...));
    }

private:
    IExitableState& ChangeState(const std::type_info& type);

    std::vector<std::unique_ptr<IExitableState>> _states;
    IExitableState* _currentState = nullptr;
};

} // namespace Infrastructure
