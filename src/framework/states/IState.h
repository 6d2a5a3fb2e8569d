/*
 * Defines what the state machine asks of a state: Exit is optional and does nothing by default,
 * while Enter takes either no argument or one.
 */
#pragma once

namespace Infrastructure {

class IExitableState {
public:
    virtual ~IExitableState() = default;

    virtual void Exit() {}
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <class T>
class IParametricState : public IExitableState {
public:
    virtual void Enter(T parameter) = 0;
};

} // namespace Infrastructure
