#pragma once

#include "engine/core/Clock.h"

#include <memory>
#include <string>
#include <vector>

namespace Device {

/// The numbers are the platform's, and are saved.
enum class PermissionStatus { NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending };

/// Its status changes in a later frame, when the player has answered.
struct PermissionRequest {
    PermissionStatus status = PermissionStatus::RequestPending;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool hasLights = false;
    bool hasVibration = false;
    /// In milliseconds.
    std::vector<int> vibrationPattern;
    int lockScreenVisibility = 0;
};

struct ScheduledNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Engine::DateTime fireTime;
    int repeatSeconds = 0;
};

/// The phone's local notifications.
class INotifications {
public:
    virtual ~INotifications() = default;

    /// Shows the system's prompt.
    virtual std::shared_ptr<const PermissionRequest> RequestPermission() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the id that the system gave it.
    virtual int Send(const ScheduledNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual bool WasOpenedFromNotification() = 0;
};

} // namespace Device
