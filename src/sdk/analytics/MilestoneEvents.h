#pragma once

#include "engine/core/Json.h"

namespace TessivarSDK {

struct AdReport;

/// Every fifth of a player's first levels, interstitials and videos is a milestone. `Service` sends the event.
template <class Service>
class MilestoneEvents {
public:
    static constexpr int MaxNotifyLevel = 20;
    static constexpr int MaxInterstitialsCount = 15;
    static constexpr int MaxRewardedVideosCount = 10;

    static void NotifyLevelCompleted(int level) { Notify("af_level_achieved", level, MaxNotifyLevel); }
    static void InterstitialAdSucceeded(int count) { Notify("af_ad_interstitial", count, MaxInterstitialsCount); }
    static void RewardedAdSucceeded(int count) { Notify("af_ad_reward", count, MaxRewardedVideosCount); }

private:
    static constexpr int Interval = 5;

    static void Notify(const char* prefix, int number, int limit) {
        if (number % Interval == 0 && number <= limit) {
            Service::SendEvent(prefix + std::to_string(number));
        }
    }
};

class AttributionEvents : public MilestoneEvents<AttributionEvents> {
public:
    /// Does nothing while the settings switch the service off.
    static void SendEvent(const std::string& name);
};

class RemoteAnalyticsEvents : public MilestoneEvents<RemoteAnalyticsEvents> {
public:
    static void SendEvent(const std::string& name, const Engine::Json& parameters = {});
    static void NotifyImpression(const AdReport& report, std::string_view adTypeName);
};

} // namespace TessivarSDK
