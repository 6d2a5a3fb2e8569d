/*
 * Turns level, ad and banner notifications into events on the default Kestrametrix client. Calling
 * Initialize first is up to the caller, since the event methods do not check isInitialized.
 * Interstitial and rewarded notifications go through SendAdEvent, while level and banner events
 * call the client directly. Level and ad events also leave a line in the SDK log; the banner event
 * does not.
 */
#include "sdk/analytics/KestrametrixEvents.h"

#include "device/Phone.h"
#include "device/services/Analytics.h"
#include "engine/core/Static.h"
#include "sdk/Settings.h"
#include "sdk/Tessivar.h"
#include "sdk/analytics/EventNames.h"
#include "sdk/analytics/Kestrametrix.h"

#include <fmt/core.h>

namespace TessivarSDK {

using namespace Engine;
using namespace EventNames;
using Device::AdInfo;

namespace {

Static<bool> isInitialized;
Static<bool> hasSeenBanner;

// The callers pass the placement that the SDK holds when the callback arrives; `info` supplies
// only the network. `logPrefix` changes the log line, not the event.
void SendAdEvent(const char* name, const std::string& placement, const AdInfo& info,
                 std::string_view logPrefix = "Send Event to") {
    Kestrametrix::Instance().SendEvent(name, AdParameters(placement, info.adNetwork));
    Tessivar::LogInfo(fmt::format("{} Kestrametrix {}, placement: {}", logPrefix, name, placement));
}

} // namespace

void KestrametrixEvents::Initialize() {
    // The flag is set before the client starts, so IsInitialized tells that Initialize was called,
    // not that the service is ready.
    if (std::exchange(*isInitialized, true)) {
        return;
    }
    Kestrametrix& client = Kestrametrix::Instance();
    // Settled ahead of Init, so that the client has the restriction when it starts.
    client.SetPrivacyRestrictionCoppa(false);
    client.Init(Tessivar::GetSettings().Kestrametrix.ApiKey, Device::Phone().Attribution().UserId());
}

bool KestrametrixEvents::IsInitialized() {
    return *isInitialized;
}

void KestrametrixEvents::NotifyLevelStart(int level, const Json& data) {
    Kestrametrix::Instance().SendEvent(LEVEL_START, LevelParameters("NotifyLevelStart", level, data));
    Tessivar::LogInfo(fmt::format("Send Event Kestrametrix {} level: {}", LEVEL_START, level));
}

void KestrametrixEvents::NotifyLevelCompleted(int level, bool completed, const Json& data) {
    const char* name = completed ? LEVEL_FINISH : LEVEL_FAIL;
    Kestrametrix::Instance().SendEvent(name, LevelParameters("NotifyLevelCompleted", level, data));
    Tessivar::LogInfo(
        fmt::format("Send Event to Kestrametrix {}: {} level: {}", name, completed ? "True" : "False", level));
}

void KestrametrixEvents::InterstitialAdOpened(const AdInfo& info) {
    SendAdEvent(INTERSTITIAL_START, Tessivar::InterstitialPlacement(), info);
}

void KestrametrixEvents::InterstitialAdSucceeded(const AdInfo& info) {
    SendAdEvent(INTERSTITIAL_COMPLETED, Tessivar::InterstitialPlacement(), info);
}

void KestrametrixEvents::InterstitialAdPayedEvent(const AdInfo& info) {
    SendAdEvent(INTERSTITIAL_PAY, Tessivar::InterstitialPlacement(), info);
}

void KestrametrixEvents::InterstitialAdClosedEvent(const AdInfo& info) {
    SendAdEvent(INTERSTITIAL_CLOSED, Tessivar::InterstitialPlacement(), info);
}

void KestrametrixEvents::RewardedAdOpened(const AdInfo& info) {
    SendAdEvent(REWARDED_START, Tessivar::RewardPlacement(), info);
}

void KestrametrixEvents::RewardedAdSucceeded(const AdInfo& info) {
    SendAdEvent(REWARDED_COMPLETED, Tessivar::RewardPlacement(), info, "Send Event");
}

void KestrametrixEvents::BannerAdScreenLoaded() {
    // The flag is taken before the network is asked about, so a first banner that loads offline
    // uses it up too, and later ones stop here.
    if (!std::exchange(*hasSeenBanner, true) && Device::Phone().System().IsInternetReachable()) {
        // The counts are nested as in the batched report of MetricsEvents, but the count is fixed:
        // a placement "Main" gives one key, "Main" followed by SPACE, with the value 1.
        const Json counts = Json::Object().Set(Tessivar::BannerPlacement() + SPACE, 1);
        Kestrametrix::Instance().SendEvent(BANNER_SHOW, Json::Object().Set(PLACEMENT, counts));
    }
}

} // namespace TessivarSDK
