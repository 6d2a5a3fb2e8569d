#pragma once

#include "engine/core/Json.h"

namespace Device {
struct AdInfo;
}

namespace TessivarSDK {

/// The events for the Kestrametrix service.
class KestrametrixEvents {
public:
    /// Only the first call does anything.
    static void Initialize();
    static bool IsInitialized();

    /// `level` is 1-based; `data` is a JSON object of further parameters, or null.
    static void NotifyLevelStart(int level, const Engine::Json& data = {});
    static void NotifyLevelCompleted(int level, bool completed, const Engine::Json& data = {});

    static void InterstitialAdOpened(const Device::AdInfo& info);
    static void InterstitialAdSucceeded(const Device::AdInfo& info);
    static void InterstitialAdPayedEvent(const Device::AdInfo& info);
    static void InterstitialAdClosedEvent(const Device::AdInfo& info);
    static void RewardedAdOpened(const Device::AdInfo& info);
    static void RewardedAdSucceeded(const Device::AdInfo& info);
    /// Only the first banner of a launch is reported.
    static void BannerAdScreenLoaded();
};

} // namespace TessivarSDK
