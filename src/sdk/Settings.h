#pragma once

#include "device/services/Mediation.h"
#include "engine/assets/Asset.h"
#include "sdk/advertising/AdType.h"

namespace TessivarSDK {

struct PrivacyPolicySettings {
    /// Whether the consent popup is shown.
    bool IsPrivacyPolicyEnabled = false;
    std::string IosPrivacyPolicyLink;
    std::string AndroidPrivacyPolicyLink;

    void Describe(Engine::Fields& fields);
};

struct AnalyticsSettings {
    /// Sends a level's milestone on every win of it, not only the first.
    bool UseLegacyEventSystem = false;
    bool IsSocialEnabled = false;
    bool IsPlayAnalyticsEnabled = false;
    bool IsMetricsEnabled = false;
    /// The only one of the switches that is obeyed; the others are for the debug overlay.
    bool IsAttributionEnabled = false;
    bool IsRemoteEnabled = false;

    void Describe(Engine::Fields& fields);
};

struct MetricsSettings {
    std::string MetricsApiKey;

    void Describe(Engine::Fields& fields);
};

struct KestrametrixSettings {
    std::string ApiKey;

    void Describe(Engine::Fields& fields);
};

struct AttributionSettings {
    std::string AttributionDevKey;
    std::string AttributionAndroidDevKey;
    std::string IosAppId;

    void Describe(Engine::Fields& fields);
};

struct SocialSettings {
    std::string AppName;
    std::string AppId;
    std::string ClientToken;

    void Describe(Engine::Fields& fields);
};

struct PlayAnalyticsSettings {
    std::string IosGameKey;
    std::string IosSecretKey;
    std::string AndroidGameKey;
    std::string AndroidSecretKey;

    void Describe(Engine::Fields& fields);
};

struct AdvertisingSettings {
    bool IsEditorAdsEnabled = false;
    bool IsMediationEnabled = false;
    bool IsAltMediationEnabled = false;
    std::vector<AdType> SupportedAdModules = {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner};

    void Describe(Engine::Fields& fields);
    /// Whether every flag of `type` is supported.
    bool IsAdTypeEnabled(AdType type) const;
};

struct MediationSettings {
    std::string MediationIosAppKey;
    std::string MediationAndroidAppKey;
    Device::BannerPosition BannerPosition = Device::BannerPosition::Bottom;
    Device::BannerSize BannerSize = Device::BannerSize::Smart;
    std::string PartnerIosAppId;
    std::string PartnerAndroidAppId;

    void Describe(Engine::Fields& fields);
};

struct AltMediationSettings {
    Device::BannerPosition BannerPosition = Device::BannerPosition::Bottom;

    void Describe(Engine::Fields& fields);
};

/// The SDK's switches, keys, ids and links: the asset "Settings". None of the last three may reach the log.
struct Settings final : Engine::Asset {
    static constexpr bool IsDebug = false;

    PrivacyPolicySettings PrivacyPolicy;
    AnalyticsSettings Analytics;
    MetricsSettings Metrics;
    KestrametrixSettings Kestrametrix;
    AttributionSettings Attribution;
    SocialSettings Social;
    PlayAnalyticsSettings PlayAnalytics;
    AdvertisingSettings Advertising;
    MediationSettings Mediation;
    AltMediationSettings AltMediation;

    void Describe(Engine::Fields& fields) override;
};

} // namespace TessivarSDK
