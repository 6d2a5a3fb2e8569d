#pragma once

#include "engine/core/Json.h"

namespace TessivarSDK {

/// The game's own events for the metrics service.
class MetricsCustomEvents {
public:
    static constexpr char REWARDED_CLICK[] = "custom_ad_rewarded_click";

    static void NotifyRewardedClick(const std::string& placement);
    /// `parameters` is a JSON object, or null for none.
    static void ReportEvent(const std::string& name, const Engine::Json& parameters = {});
};

} // namespace TessivarSDK
