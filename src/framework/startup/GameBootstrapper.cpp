/*
 * Supplies the steps that the base start-up calls. The hub is built first and the state machine on
 * top of it; on Android the notification permission is then settled, and both branches of
 * OnSdkInitialized end in BeginDelayedStart. Once styles and levels are both ready, StartGame
 * hands control to BootState, and from there the states switch among themselves.
 */
#include "framework/startup/GameBootstrapper.h"

#include "device/Phone.h"
#include "device/services/Notifications.h"
#include "device/services/System.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHub.h"
#include "framework/loading/LevelsMangerService.h"
#include "framework/loading/StyleService.h"
#include "framework/states/BootState.h"
#include "sdk/ingame/InGameAdsService.h"

namespace Infrastructure {

using namespace Engine;
using Device::PermissionStatus;

namespace {

constexpr int NeverAsked = -1;

}

ServicesHubBase& GameBootstrapper::CreateServices(ICoroutineRunnerService& coroutineRunner) {
    // Set before the hub is built, so that code run during the build can already reach this
    // object; its state machine comes only after the hub.
    Instance = this;
    ServicesHub& hub = ServicesHubBase::Build<ServicesHub>(coroutineRunner);
    _gameStateMachine = std::make_unique<Infrastructure::GameStateMachine>(hub);
    return hub;
}

void GameBootstrapper::OnSdkInitialized() {
    if (Device::Phone().System().GetPlatform() == Device::Platform::Android) {
        StartCoroutine(Coroutine_RequestNotificationPermission());
    } else {
        BeginDelayedStart();
    }
}

// Asks only when the stored status is NeverAsked or Denied; with any other status the start goes
// on at once. The pending request is polled once a frame, so the game does not start until it is
// answered.
Routine GameBootstrapper::Coroutine_RequestNotificationPermission() {
    const int status = TinyPlayerData::NotificationRequestStatus();
    if (status == NeverAsked || status == static_cast<int>(PermissionStatus::Denied)) {
        const auto request = Device::Phone().Notifications().RequestPermission();
        while (request->status == PermissionStatus::RequestPending) {
            co_await NextFrame();
        }
        TinyPlayerData::SetNotificationRequestStatus(static_cast<int>(request->status));
    }
    BeginDelayedStart();
}

void GameBootstrapper::BeginDelayedStart() {
    // Must come before the base call, which begins the wait that ends in StartGame.
    Resolve<InGameAdsService>().InitializeSDK();
    BootstrapperBase::BeginDelayedStart();
}

bool GameBootstrapper::IsContentReady() const {
    return Resolve<StyleService>().IsReady() && Resolve<LevelsMangerService>().IsReady();
}

void GameBootstrapper::StartGame() {
    _gameStateMachine->EnterState<BootState>();
}

void GameBootstrapper::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && Hub()) {
        Hub()->OnApplicationFocus();
    }
}

} // namespace Infrastructure
