#pragma once

#include "engine/core/Json.h"

namespace TessivarSDK {

/// The SDK's events for the metrics service.
class MetricsEvents {
public:
    static constexpr char ServiceName[] = "Metrics";

    /// `level` is 1-based; `data` is a JSON object of further parameters, or null.
    static void NotifyLevelStart(int level, const Engine::Json& data = {});
    static void NotifyLevelCompleted(int level, bool completed, const Engine::Json& data = {});

    /// `name` is one of EventNames.
    static void NotifyAd(const std::string& name, const std::string& placement, const std::string& network);
    static void NotifyAdFailed(const std::string& name, const std::string& placement, const std::string& network,
                               int errorCode, const std::string& errorDescription);

    /// Banners are counted and reported in batches. Only the first is reported at once.
    static void BannerAdLoaded();
    /// Without internet the counts wait for the next time.
    static void SubmitBannerReport();

    static void SendReportEvent(const std::string& name, const Engine::Json& parameters = {});
};

} // namespace TessivarSDK
