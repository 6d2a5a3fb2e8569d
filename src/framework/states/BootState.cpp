/*
 * Sends the push notification analytics on start-up, then goes straight on to LoadGameState within
 * the same call.
 */
#include "framework/states/BootState.h"

#include "framework/states/GameStateMachine.h"
#include "framework/states/LoadGameState.h"
#include "sdk/notifications/PushNotificationService.h"

namespace Infrastructure {

void BootState::Enter() {
    _pushNotificationService.TrySendAnalytics();
    _stateMachine.EnterState<LoadGameState>();
}

} // namespace Infrastructure
