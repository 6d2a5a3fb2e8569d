/*
 * Passes the service's calls on to an Android notification adapter, which Init builds from the
 * game config's notification settings. Init has to run before the other methods, because they use
 * the adapter without asking whether it exists.
 */
#include "sdk/notifications/PushNotificationService.h"

#include "framework/configs/GameConfig.h"
#include "framework/loading/ResourcesService.h"
#include "sdk/notifications/AndroidNotificationAdapter.h"

namespace Infrastructure {

void PushNotificationService::Init() {
    _notificationAdapter =
        std::make_unique<AndroidNotificationAdapter>(_resourcesService.GameConfig().NotificationConfig);
    _notificationAdapter->Initialize();
}

void PushNotificationService::OnApplicationFocus() {
    _notificationAdapter->CancelAllDeliveredNotifications();
}

void PushNotificationService::SetNotifications() {
    _notificationAdapter->ScheduleNotifications();
}

void PushNotificationService::TrySendAnalytics() {
    _notificationAdapter->ScheduleNotifications();
}

} // namespace Infrastructure
