#pragma once

#include "framework/data/GameEnums.h"
#include "sdk/notifications/INotificationAdapter.h"

#include <memory>

namespace Configs {
struct NotificationConfig;
}

namespace Infrastructure {

class AndroidNotificationAdapter final : public INotificationAdapter {
public:
    /// Without a config nothing is scheduled.
    explicit AndroidNotificationAdapter(std::shared_ptr<const Configs::NotificationConfig> config)
        : _config(std::move(config)) {}

    /// Also moves on to the next text.
    void Initialize() override;
    void CancelAllNotifications() override;
    void CancelAllDeliveredNotifications() override;
    /// Only with the player's permission.
    void ScheduleNotifications() override;
    void SendAnalytics() override;

private:
    void Schedule(GameType type) const;

    std::shared_ptr<const Configs::NotificationConfig> _config;
};

} // namespace Infrastructure
