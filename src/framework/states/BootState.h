/*
 * Declares the state that the bootstrapper enters first; it borrows the state machine and the
 * notification service, and both must outlive it.
 */
#pragma once

#include "framework/states/IState.h"

namespace Infrastructure {

class GameStateMachine;
class PushNotificationService;

class BootState final : public IState {
public:
    BootState(GameStateMachine& stateMachine, PushNotificationService& pushNotificationService)
        : _stateMachine(stateMachine), _pushNotificationService(pushNotificationService) {}

    void Enter() override;

private:
    GameStateMachine& _stateMachine;
    PushNotificationService& _pushNotificationService;
};

} // namespace Infrastructure
