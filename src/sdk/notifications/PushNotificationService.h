#pragma once

#include "engine/core/Object.h"
#include "framework/hub/IService.h"
#include "sdk/notifications/INotificationAdapter.h"

namespace Infrastructure {

class ResourcesService;

/// Keeps one repeating reminder scheduled for each game mode.
class PushNotificationService final : public IFocusRequireableService, public Engine::Object {
public:
    explicit PushNotificationService(ResourcesService& resourcesService) : _resourcesService(resourcesService) {}

    void Init() override;
    void Dispose() override {}
    void OnApplicationFocus() override;

    /// Both schedule the reminders afresh, counting from now.
    void SetNotifications();
    void TrySendAnalytics();

private:
    ResourcesService& _resourcesService;
    std::unique_ptr<INotificationAdapter> _notificationAdapter;
};

} // namespace Infrastructure
