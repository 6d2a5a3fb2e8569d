/*
 * Sends milestone and impression events to the attribution service and to remote analytics. The
 * inherited Notify builds a milestone's name and hands it to the SendEvent defined here: level 15
 * gives "af_level_achieved15", while 12 and 25 send nothing.
 */
#include "sdk/analytics/MilestoneEvents.h"

#include "device/Phone.h"
#include "device/services/Analytics.h"
#include "sdk/Settings.h"
#include "sdk/Tessivar.h"
#include "sdk/advertising/AdReport.h"

namespace TessivarSDK {

using namespace Engine;

void AttributionEvents::SendEvent(const std::string& name) {
    if (Tessivar::GetSettings().Analytics.IsAttributionEnabled) {
        Device::Phone().Attribution().SendEvent(name, Json::Object());
        Tessivar::LogEvent("Attribution", name);
    }
}

void RemoteAnalyticsEvents::SendEvent(const std::string& name, const Json& parameters) {
    Device::Phone().RemoteServices().LogEvent(name, parameters);
    Tessivar::LogEvent("Remote Analytics", name, parameters);
}

// One impression goes out under two names with the same parameters. The currency is fixed, so
// `report.revenue` has to be in US dollars.
void RemoteAnalyticsEvents::NotifyImpression(const AdReport& report, std::string_view adTypeName) {
    Json parameters;
    parameters.Set("ad_platform", report.serviceName).Set("ad_source", report.network);
    parameters.Set("ad_unit_name", adTypeName).Set("ad_format", report.adFormatName);
    parameters.Set("currency", "USD").Set("value", report.revenue);
    SendEvent("ad_impression", parameters);
    SendEvent("custom_ad_impression", parameters);
}

} // namespace TessivarSDK
