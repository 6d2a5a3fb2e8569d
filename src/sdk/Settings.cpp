/*
 * Maps the SDK's settings to the names they carry in content, and answers which ad types are
 * supported. Settings::Describe names one section for each group, and each group's own Describe
 * names the values inside it. The strings are the keys of the stored asset, so renaming one means
 * changing the asset with it, while the C++ members can be renamed freely.
 */
#include "sdk/Settings.h"

#include "engine/assets/Fields.h"

namespace TessivarSDK {

using namespace Engine;

void PrivacyPolicySettings::Describe(Fields& fields) {
    fields("isPrivacyPolicyEnabled", IsPrivacyPolicyEnabled);
    fields("iosPrivacyPolicyLink", IosPrivacyPolicyLink)("androidPrivacyPolicyLink", AndroidPrivacyPolicyLink);
}

void AnalyticsSettings::Describe(Fields& fields) {
    fields("useLegacyEventSystem", UseLegacyEventSystem)("isSocialEnabled", IsSocialEnabled);
    fields("isPlayAnalyticsEnabled", IsPlayAnalyticsEnabled)("isMetricsEnabled", IsMetricsEnabled);
    fields("isAttributionEnabled", IsAttributionEnabled)("isRemoteEnabled", IsRemoteEnabled);
}

void MetricsSettings::Describe(Fields& fields) {
    fields("metricsApiKey", MetricsApiKey);
}

void KestrametrixSettings::Describe(Fields& fields) {
    fields("apiKey", ApiKey);
}

void AttributionSettings::Describe(Fields& fields) {
    fields("attributionDevKey", AttributionDevKey)("attributionAndroidDevKey", AttributionAndroidDevKey);
    fields("iosAppId", IosAppId);
}

void SocialSettings::Describe(Fields& fields) {
    fields("appName", AppName)("appId", AppId)("clientToken", ClientToken);
}

void PlayAnalyticsSettings::Describe(Fields& fields) {
    fields("iosGameKey", IosGameKey)("iosSecretKey", IosSecretKey);
    fields("androidGameKey", AndroidGameKey)("androidSecretKey", AndroidSecretKey);
}

void AdvertisingSettings::Describe(Fields& fields) {
    fields("isEditorAdsEnabled", IsEditorAdsEnabled)("isMediationEnabled", IsMediationEnabled);
    fields("isAltMediationEnabled", IsAltMediationEnabled)("supportedAdModules", SupportedAdModules);
}

// Starts from the flags asked for and strikes out those that each list entry supports. Asked for 5
// (flags 1 and 4) with a list of 1 and 2, it goes from 5 to 4 and stays at 4, so the answer is
// false; adding 4 to the list makes it true. An empty list supports no flag, and a type without
// flags counts as enabled.
bool AdvertisingSettings::IsAdTypeEnabled(AdType type) const {
    int missing = static_cast<int>(type);
    for (const AdType supported : SupportedAdModules) {
        missing &= ~static_cast<int>(supported);
    }
    return missing == 0;
}

void MediationSettings::Describe(Fields& fields) {
    fields("mediationIosAppKey", MediationIosAppKey)("mediationAndroidAppKey", MediationAndroidAppKey);
    fields("bannerPosition", BannerPosition)("bannerSize", BannerSize);
    fields("partnerIosAppId", PartnerIosAppId)("partnerAndroidAppId", PartnerAndroidAppId);
}

void AltMediationSettings::Describe(Fields& fields) {
    fields("bannerPosition", BannerPosition);
}

void Settings::Describe(Fields& fields) {
    fields("privacyPolicy", PrivacyPolicy)("analytics", Analytics)("metrics", Metrics)("kestrametrix", Kestrametrix);
    fields("attribution", Attribution)("social", Social)("playAnalytics", PlayAnalytics);
    fields("advertising", Advertising)("mediation", Mediation)("altMediation", AltMediation);
}

} // namespace TessivarSDK
