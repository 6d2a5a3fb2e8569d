/*
 * Answers the system, haptics, notification and store-review calls of the desktop phone. Requests
 * that take time return a shared object at once and queue an answer that fills it in on a later
 * tick, so the caller has to look at the object again. Queue and caller both hold it, so either
 * may let go first. Nothing is vibrated, scheduled or reviewed; opening a web link is the one
 * effect outside the program.
 */
#include "device/local/LocalPhoneServices.h"

#include "device/local/LocalAdNetwork.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace Device {

using namespace Engine;

namespace {

/// The desktop would as gladly open a file or run a program.
bool IsWebAddress(std::string_view url) {
    // Taken as unsigned, bytes from 128 up, as in UTF-8 text, do not turn negative and count as
    // control characters. Tabs and line breaks lie below the space and are refused.
    const bool hasControlCharacter = std::ranges::any_of(url, [](unsigned char letter) { return letter < ' '; });
    return (url.starts_with("https://") || url.starts_with("http://")) && !hasControlCharacter;
}

} // namespace

// The session id is the clock's seconds at construction, rounded: 12.7 gives "13". It then stays
// the same for the life of the object.
LocalSystem::LocalSystem(CallLog& calls, LocalAdNetwork& adNetwork, bool opensUrls)
    : LocalService("System", calls), _adNetwork(adNetwork), _opensUrls(opensUrls),
      _sessionId(fmt::format("{:.0f}", Clock::Seconds())) {}

bool LocalSystem::IsInternetReachable() const {
    // In the `Random` ad mode each call draws afresh, so two calls in a row can disagree.
    return _adNetwork.IsReachable();
}

void LocalSystem::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open a link that is no web address");
        return;
    }
    // Logged after the check, so a refused link leaves only the warning, and before opening, so a
    // link is noted even when none are to be opened.
    Record("OpenUrl", {{"url", url}});
    if (_opensUrls && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("No browser could be opened");
    }
}

void LocalHaptics::Play(HapticTypes preset) {
    Record("Play", {{"preset", EnumName(preset)}});
}

std::shared_ptr<const PermissionRequest> LocalNotifications::RequestPermission() {
    Record("RequestPermission");
    const auto request = std::make_shared<PermissionRequest>();
    // Decided at the call, though the request shows it only once the answer comes due.
    const PermissionStatus answer = _isDenied ? PermissionStatus::Denied : PermissionStatus::Allowed;
    After(Latency, [request, answer] { request->status = answer; });
    return request;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Json pattern = Json::Array();
    for (const int milliseconds : channel.vibrationPattern) {
        pattern.Push(milliseconds);
    }
    Record("RegisterChannel", {{"id", channel.id},
                               {"name", channel.name},
                               {"description", channel.description},
                               {"importance", channel.importance},
                               {"canBypassDoNotDisturb", channel.canBypassDoNotDisturb},
                               {"canShowBadge", channel.canShowBadge},
                               {"hasLights", channel.hasLights},
                               {"hasVibration", channel.hasVibration},
                               {"vibrationPattern", pattern},
                               {"lockScreenVisibility", channel.lockScreenVisibility}});
}

int LocalNotifications::Send(const ScheduledNotification& notification, const std::string& channelId) {
    const DateTime& time = notification.fireTime;
    // Padded with zeros to a fixed width: month 3 and day 5 read 03-05.
    const std::string fireTime = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day,
                                             time.hour, time.minute, time.second);
    Record("Send", {{"channel", channelId},
                    {"title", notification.title},
                    {"text", notification.text},
                    {"smallIcon", notification.smallIcon},
                    {"largeIcon", notification.largeIcon},
                    {"fireTime", fireTime},
                    {"repeatSeconds", notification.repeatSeconds}});
    // Ids count up from 1, so each notification gets its own and 0 is not among them.
    return ++_lastId;
}

bool LocalNotifications::WasOpenedFromNotification() {
    Record("WasOpenedFromNotification");
    return false;
}

int LocalStoreReview::QueryStoreServices() {
    Record("QueryStoreServices");
    return _fails.store ? ServicesMissing : ServicesAvailable;
}

std::shared_ptr<const ReviewOperation> LocalStoreReview::RequestReviewFlow() {
    Record("RequestReviewFlow");
    return StartOperation("local-review", _fails.reviewRequest);
}

std::shared_ptr<const ReviewOperation> LocalStoreReview::LaunchReviewFlow(const std::string& reviewInfo) {
    Record("LaunchReviewFlow", {{"reviewInfo", reviewInfo}});
    // A launch has no review info to pass on; `error` and `isDone` tell how it went.
    return StartOperation({}, _fails.reviewLaunch);
}

std::shared_ptr<const ReviewOperation> LocalStoreReview::StartOperation(std::string reviewInfo, bool fails) {
    const auto operation = std::make_shared<ReviewOperation>();
    After(Latency, [operation, reviewInfo = std::move(reviewInfo), fails] {
        if (fails) {
            operation->error = OperationFailed;
        } else {
            operation->reviewInfo = reviewInfo;
        }
        // Set last and after either branch: whoever waits for `isDone` must find the error or the
        // review info in place, and must not wait for ever after a failure.
        operation->isDone = true;
    });
    return operation;
}

} // namespace Device
