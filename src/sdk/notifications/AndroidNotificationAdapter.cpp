/*
 * Schedules the game's repeating reminders on Android and reports when one opened the game.
 * Initialize advances a stored counter, clears old reminders and registers the channel they are
 * sent to, so it has to come before ScheduleNotifications. The counter then picks the text for
 * each game type from the config. SendAnalytics works apart from this and relies on the stored
 * session id.
 */
#include "sdk/notifications/AndroidNotificationAdapter.h"

#include "device/Phone.h"
#include "device/services/Notifications.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "framework/data/TinyPlayerData.h"
#include "sdk/Tessivar.h"
#include "sdk/notifications/NotificationConfig.h"

namespace Infrastructure {

using namespace Engine;
using Device::Phone;

namespace {

constexpr char ChannelId[] = "snake_notifications";
constexpr int DefaultImportance = 3;
constexpr int PublicVisibility = 1;
constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;

} // namespace

void AndroidNotificationAdapter::Initialize() {
    TinyPlayerData::SetNotificationShowCounter(TinyPlayerData::NotificationShowCounter() + 1);
    // Done here too because ScheduleNotifications returns before its own cancelling when the
    // config or the permission is missing.
    CancelAllNotifications();
    CancelAllDeliveredNotifications();
    // Schedule sends to this same id, so the channel must exist by then.
    Phone().Notifications().RegisterChannel({.id = ChannelId,
                                             .name = "quorrin",
                                             .description = "notification_channel",
                                             .importance = DefaultImportance,
                                             .canShowBadge = true,
                                             .hasVibration = true,
                                             .vibrationPattern = {0, 100},
                                             .lockScreenVisibility = PublicVisibility});
}

void AndroidNotificationAdapter::CancelAllNotifications() {
    Phone().Notifications().CancelAllScheduled();
}

void AndroidNotificationAdapter::CancelAllDeliveredNotifications() {
    Phone().Notifications().CancelAllDisplayed();
}

void AndroidNotificationAdapter::ScheduleNotifications() {
    // The status is stored as a plain number, hence the cast. Returning here leaves reminders that
    // are already scheduled untouched.
    if (!_config ||
        TinyPlayerData::NotificationRequestStatus() != static_cast<int>(Device::PermissionStatus::Allowed)) {
        return;
    }
    // Without this, each further call would add another set of repeating reminders.
    CancelAllNotifications();
    Schedule(GameType::Zanthor);
    Schedule(GameType::Malvero);
}

void AndroidNotificationAdapter::Schedule(GameType type) const {
    // The config's keys must match the enumerators' names. A type with no entry or no texts gets
    // no reminder, and the check for empty also keeps the remainder below from dividing by zero.
    const auto found = _config->Settings.find(EnumName(type));
    if (found == _config->Settings.end() || found->second.Notifications.empty()) {
        return;
    }
    const Configs::NotificationData& data = found->second;
    const auto showCounter = static_cast<std::size_t>(TinyPlayerData::NotificationShowCounter());
    // The texts take turns: with three of them, a counter of 7 picks index 1, the second. Both
    // game types use the same counter.
    const Configs::Notification& entry = data.Notifications[showCounter % data.Notifications.size()];
    // An hour and 30 minutes give 3600 + 1800 = 5400 seconds, which is both the wait for the first
    // reminder and the time between repeats.
    const int interval = data.HourInterval * SecondsPerHour + data.MinutesInterval * SecondsPerMinute;
    Phone().Notifications().Send({.title = entry.Title,
                                  .text = entry.Text,
                                  .smallIcon = "icon_small",
                                  .largeIcon = "icon_large",
                                  .fireTime = DateTime::FromSeconds(Clock::Seconds() + interval),
                                  .repeatSeconds = interval},
                                 ChannelId);
}

void AndroidNotificationAdapter::SendAnalytics() {
    // A missing session id counts as empty. Once a non-empty one is stored, later calls return
    // here, so the same opening isn't reported twice.
    if (!Phone().Notifications().WasOpenedFromNotification() || !TinyPlayerData::SessionId().value_or("").empty()) {
        return;
    }
    TinyPlayerData::SetSessionId(Phone().System().AnalyticsSessionId());
    TessivarSDK::Tessivar::NotifyPushNotificationClick();
    Log::Info("[PUSH] App was opened through notification");
}

} // namespace Infrastructure
