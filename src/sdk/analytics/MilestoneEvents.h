#pragma once

#include "engine/core/Json.h"

namespace TessivarSDK {

struct AdReport;

inline constexpr char AF_LEVEL_ACHIEVED[] = "af_level_achieved";
inline constexpr char AF_AD_INTERSTITIAL[] = "af_ad_interstitial";
inline constexpr char AF_AD_REWARD[] = "af_ad_reward";

/// The last milestone of each kind.
struct AttributionConstants {
    static constexpr int MaxNotifyLevel = 20;
    static constexpr int MaxInterstitialsCount = 15;
    static constexpr int MaxRewardedVideosCount = 10;
};

using RemoteAnalyticsConstants = AttributionConstants;

/// Every fifth of a player's first levels, interstitials and videos is a milestone. `Service` sends the event.
template <class Service, class Limits>
class MilestoneEvents {
public:
    static void NotifyLevelCompleted(int level) { Notify(AF_LEVEL_ACHIEVED, level, Limits::MaxNotifyLevel); }
    static void InterstitialAdSucceeded(int count) { Notify(AF_AD_INTERSTITIAL, count, Limits::MaxInterstitialsCount); }
    static void RewardedAdSucceeded(int count) { Notify(AF_AD_REWARD, count, Limits::MaxRewardedVideosCount); }

private:
    static constexpr int Interval = 5;

    static void Notify(const char* prefix, int number, int limit) {
        if (number % Interval == 0 && number <= limit) {
            Service::SendEvent(prefix + std::to_string(number));
        }
    }
};

class AttributionEvents : public MilestoneEvents<AttributionEvents, AttributionConstants> {
public:
    /// Does nothing while the settings switch the service off.
    static void SendEvent(const std::string& name);
};

class RemoteAnalyticsEvents : public MilestoneEvents<RemoteAnalyticsEvents, RemoteAnalyticsConstants> {
public:
    static void SendEvent(const std::string& name, const Engine::Json& parameters = {});
    static void NotifyImpression(const AdReport& report, std::string_view adTypeName);
};

} // namespace TessivarSDK
