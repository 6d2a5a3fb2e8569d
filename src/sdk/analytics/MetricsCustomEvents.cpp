/*
 * Sends the game's own events straight to the device's metrics service, where MetricsEvents goes
 * through Tessivar, and logs each one.
 */
#include "sdk/analytics/MetricsCustomEvents.h"

#include "device/Phone.h"
#include "device/services/Analytics.h"
#include "sdk/Tessivar.h"
#include "sdk/analytics/EventNames.h"
#include "sdk/analytics/MetricsEvents.h"

#include <fmt/core.h>

namespace TessivarSDK {

void MetricsCustomEvents::NotifyRewardedClick(const std::string& placement) {
    ReportEvent(REWARDED_CLICK, Engine::Json::Object().Set(EventNames::PLACEMENT, placement));
}

// The log line has the name only; the parameters go to the service alone.
void MetricsCustomEvents::ReportEvent(const std::string& name, const Engine::Json& parameters) {
    Device::Phone().Metrics().ReportEvent(name, parameters);
    Tessivar::LogInfo(fmt::format("Send Event to {} {}", MetricsEvents::ServiceName, name));
}

} // namespace TessivarSDK
