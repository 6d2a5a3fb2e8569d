/*
 * Sends level, ad and banner events to the metrics service by way of SendReportEvent, which also
 * logs them with their parameters. Level and ad events go out at once. Banners are added up in
 * bannerData, and SubmitBannerReport sends the counts as one event and empties them.
 */
#include "sdk/analytics/MetricsEvents.h"

#include "device/Phone.h"
#include "engine/core/Enum.h"
#include "engine/core/Static.h"
#include "sdk/Settings.h"
#include "sdk/Tessivar.h"
#include "sdk/analytics/EventNames.h"

namespace TessivarSDK {

using namespace Engine;
using namespace EventNames;

namespace {

/// Counts by placement and position. Null until the first banner has loaded.
Static<Json> bannerData;

// The position of each mediation that is switched on becomes part of the key, so one placement at
// two positions is counted apart. With both off the key is the bare placement.
std::string BannerKey() {
    const Settings& settings = Tessivar::GetSettings();
    std::string key = Tessivar::BannerPlacement();
    if (settings.Advertising.IsMediationEnabled) {
        key += SPACE + EnumName(settings.Mediation.BannerPosition);
    }
    if (settings.Advertising.IsAltMediationEnabled) {
        key += SPACE + EnumName(settings.AltMediation.BannerPosition);
    }
    return key;
}

} // namespace

void MetricsEvents::NotifyLevelStart(int level, const Json& data) {
    SendReportEvent(LEVEL_START, LevelParameters("NotifyLevelStart", level, data));
}

void MetricsEvents::NotifyLevelCompleted(int level, bool completed, const Json& data) {
    SendReportEvent(completed ? LEVEL_FINISH : LEVEL_FAIL, LevelParameters("NotifyLevelCompleted", level, data));
}

void MetricsEvents::NotifyAd(const std::string& name, const std::string& placement, const std::string& network) {
    SendReportEvent(name, AdParameters(placement, network));
}

void MetricsEvents::NotifyAdFailed(const std::string& name, const std::string& placement, const std::string& network,
                                   int errorCode, const std::string& errorDescription) {
    SendReportEvent(name,
                    AdParameters(placement, network).Set("error_code", errorCode).Set("error_desc", errorDescription));
}

void MetricsEvents::BannerAdLoaded() {
    // Has to be read before At adds an entry, because from then on the data is no longer null.
    const bool isFirst = bannerData->IsNull();
    Json& count = bannerData->At(BannerKey());
    count = static_cast<int>(count.AsNumber()) + 1;
    if (isFirst) {
        SubmitBannerReport();
    }
}

void MetricsEvents::SubmitBannerReport() {
    if (!bannerData->Members().empty() && Device::Phone().System().IsInternetReachable()) {
        // Leaves an empty object, not null, so the next banner is not taken for the first and
        // waits for a later call. A count of 3 goes out once; calling again right away finds no
        // members and sends nothing.
        SendReportEvent(BANNER_SHOW, Json::Object().Set(PLACEMENT, std::exchange(*bannerData, Json::Object())));
    }
}

void MetricsEvents::SendReportEvent(const std::string& name, const Json& parameters) {
    Tessivar::SendReportEvent(name, parameters);
    Tessivar::LogEvent(ServiceName, name, parameters);
}

} // namespace TessivarSDK
