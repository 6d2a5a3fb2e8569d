#pragma once

namespace Infrastructure {

/// The game's reminders on one platform.
class INotificationAdapter {
public:
    virtual ~INotificationAdapter() = default;

    virtual void Initialize() = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelAllDeliveredNotifications() = 0;
    virtual void ScheduleNotifications() = 0;
    /// Reports it when the game was opened through a reminder.
    virtual void SendAnalytics() = 0;
};

} // namespace Infrastructure
