/*
 * Turns text assets into the notification lists of the settings and binds the config's fields to
 * their names in content. Initialize walks the settings and hands each text asset to
 * ParseNotifications, whose result replaces that entry's whole list.
 */
#include "sdk/notifications/NotificationConfig.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "framework/helpers/CsvReader.h"

namespace Configs {

using namespace Engine;

namespace {

std::vector<Notification> ParseNotifications(const TextAsset& asset) {
    std::vector<Notification> notifications;
    for (const std::string& item : Infrastructure::CsvReader::SplitCsvLine(asset.Text)) {
        const std::size_t colon = item.find(':');
        if (colon != std::string::npos) {
            // Only the part between the first and second colon becomes the text: "Hi:Play:now"
            // gives title "Hi" and text "Play". Without a second colon, find returns npos and
            // substr takes all of the rest.
            const std::string rest = item.substr(colon + 1);
            notifications.push_back({item.substr(0, colon), rest.substr(0, rest.find(':'))});
        } else if (!item.empty()) {
            Log::Warning("[PUSH] {}: skipped \"{}\", which has no colon after its title", asset.Path(), item);
        }
    }
    return notifications;
}

} // namespace

void Notification::Describe(Fields& fields) {
    fields("title", Title)("text", Text);
}

void NotificationData::Describe(Fields& fields) {
    fields("notificationTextAsset", NotificationTextAsset);
    fields("hourInterval", HourInterval)("minutesInterval", MinutesInterval)("notifications", Notifications);
}

void NotificationConfig::Describe(Fields& fields) {
    fields("settings", Settings);
}

void NotificationConfig::Initialize() {
    for (auto& [gameType, data] : Settings) {
        // An entry without a text asset keeps the list it already has.
        if (data.NotificationTextAsset) {
            data.Notifications = ParseNotifications(*data.NotificationTextAsset);
        }
    }
}

} // namespace Configs
