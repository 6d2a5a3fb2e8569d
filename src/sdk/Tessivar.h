#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "sdk/advertising/AdType.h"

namespace Engine {
class Prefab;
}

namespace TessivarSDK {

struct Settings;

/// The publisher SDK: one static facade over every outside ad and analytics SDK. Its component, on an object that
/// outlives the scenes, starts them in order once the player has consented. Event parameters are a JSON object, or
/// null for none.
class Tessivar final : public Engine::Component {
public:
    static constexpr char UnknownPlacement[] = "Unknown";
    static constexpr char GDPR_KEY[] = "TessivarGDPR";
    static constexpr char SDK_VERSION[] = "1.9.13";

    /// Raised once, just before IsInitialized turns true.
    static inline Engine::Event<> OnInitialized;
    static inline Engine::Event<AdType> OnAdLoaded;
    static inline Engine::Event<AdType> OnAdOpened;
    static inline Engine::Event<AdType> OnAdClosed;
    static inline Engine::Event<AdType> OnAdClicked;
    static inline Engine::Event<AdType> OnAdShowFailed;
    static inline Engine::Event<> OnRewardedVideoAdRewarded;

    static bool IsInitialized();
    static const Settings& GetSettings();
    static const std::string& GetPrivatePolicyLink();
    static void SetGdprKey(int value);

    static bool IsAdAvailable(AdType type);
    static bool IsVideoAdsShowing();
    /// A request that is turned down, for want of internet or of an ad, raises no event: it calls `onRefused` at once.
    static void ShowInterstitialVideo(const std::string& placement, Engine::Action onRefused = {});
    static void ShowRewardVideo(const std::string& placement, Engine::Action onRefused = {});
    /// A banner that has not loaded yet appears when it has.
    static void DisplayBanner(const std::string& placement);
    static void HideBanner();
    static void LockAd(AdType type, const std::string& reason);
    static void UnlockAd(AdType type, const std::string& reason);
    static void ValidateIntegration();
    static std::string InterstitialPlacement();
    static std::string RewardPlacement();
    static std::string BannerPlacement();

    /// Levels are 1-based here, except for the index of NotifyLevelLoadFailed.
    static void NotifyLevelCompleted(int level, bool completed, const Engine::Json& data = {});
    static void NotifyMetaLevelStarted(int level);
    static void NotifyMetaLevelCompleted(int level);
    /// Throws unless the index is 0, 1 or 2.
    static void NotifyRewardSlotOpened(int slotIndex);
    static void NotifyLevelLoadFailed(int levelIndex);
    static void NotifyPushNotificationClick();
    /// To the metrics service, at once.
    static void SendReportEvent(const std::string& name, const Engine::Json& parameters = {});

    static void LogEvent(std::string_view analyticsName, std::string_view message, const Engine::Json& parameters = {});
    static void LogInfo(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    /// For the debug console. This build captures nothing.
    static std::string_view CapturedLog() { return {}; }
    static void CleanLog() {}

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationFocus(bool hasFocus) override;

    Engine::Routine Coroutine_Initialize();
    Engine::Routine Coroutine_ReportBanners();
    void InitializeMetrics();
    void InitializeAdvertising();

    std::shared_ptr<Engine::Prefab> _privacyPolicy;
};

} // namespace TessivarSDK
