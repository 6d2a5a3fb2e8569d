/*
 * Sets up ads over the mediation SDK and reports when it is ready. Configure creates the service,
 * which builds a module for each enabled kind of ad. Initialize then gives the SDK its consent and
 * metadata and lets the modules start it. The completion event sets the flag that pausing and
 * integration checks depend on.
 */
#include "sdk/mediation/MediationAdvertisingService.h"

#include "device/Phone.h"
#include "sdk/Settings.h"
#include "sdk/Tessivar.h"
#include "sdk/mediation/MediationModules.h"

namespace TessivarSDK {

using namespace Engine;

namespace {

/// The game is not directed at children, which each partner network wants to be told in its own words.
constexpr std::pair<const char*, const char*> MetaData[] = {
    {"do_not_sell", "false"},
    {"is_child_directed", "false"},
    {"partner_a_child_directed", "false"},
    {"partner_a_age_restricted", "false"},
    {"partner_b_child_directed", "false"},
    {"partner_b_age_restricted", "false"},
    {"partner_c_child_directed", "false"},
    {"partner_d_child_directed", "false"},
    {"partner_e_age_restricted", "false"},
    {"partner_f_age_restricted", "false"},
    {"partner_g_mixed_audience", "false"},
    {"partner_h_child_directed", "false"},
    {"partner_i_child_directed", "false"},
    {"partner_j_child_directed", "false"},
    {"partner_k_child_directed", "false"},
    {"partner_k_advertising_id_opt_out", "false"},
    {"partner_l_child_directed", "0"},
    {"partner_a_max_content_rating", "MAX_AD_CONTENT_RATING_MA"},
    {"partner_g_cache_flag", "VIDEO"},
};

} // namespace

void MediationAdvertisingConfiguration::Configure(const Settings& settings,
                                                  std::vector<Ref<IAdvertisingService>>& activeServices) {
    // With mediation off, the list is left as it was.
    if (!settings.Advertising.IsMediationEnabled) {
        return;
    }
    auto& service = GameObject::Create("MediationAdvertisingService").AddComponent<MediationAdvertisingService>();
    // The modules are built before the service joins the list, so whoever walks the list finds
    // them in place.
    service.SetUpNecessaryParameters(settings.Advertising, settings.Mediation);
    activeServices.emplace_back(service);
}

void MediationAdvertisingService::SetUpNecessaryParameters(const AdvertisingSettings& advertising,
                                                           const MediationSettings& mediation) {
    // Lets a repeated call rebuild the modules instead of doubling them. They are later
    // initialised in the order added here: rewarded video, interstitial, banner.
    _modules.clear();
    if (advertising.IsAdTypeEnabled(AdType::RewardedVideo)) {
        _modules.push_back(std::make_unique<MediationRewardedVideoModule>(*this, mediation));
    }
    if (advertising.IsAdTypeEnabled(AdType::Interstitial)) {
        _modules.push_back(std::make_unique<MediationInterstitialModule>(*this, mediation));
    }
    if (advertising.IsAdTypeEnabled(AdType::Banner)) {
        _modules.push_back(std::make_unique<MediationBannerModule>(*this, mediation));
    }
}

std::string MediationAdvertisingService::ServiceName() const {
    return Device::Phone().Mediation().Name();
}

void MediationAdvertisingService::Initialize() {
    Device::IMediation& mediation = Device::Phone().Mediation();
    // Consent and metadata go in before the loop below, because the modules' Initialize is what
    // starts the SDK.
    mediation.SetConsent(true);
    for (const auto& [key, value] : MetaData) {
        mediation.SetMetaData(key, value);
    }
    mediation.TrackNetworkState(true);
    // Added before any module starts the SDK, so that the completion can't be missed.
    mediation.OnInitializationCompleted.Add(this, &MediationAdvertisingService::OnInitializationCompleted_Handler);
    for (const auto& module : _modules) {
        // The list holds the modules as IEventAds, and the cast reaches their Initialize. A module
        // without IAdsInitializer would be passed over silently.
        if (auto* initializer = dynamic_cast<IAdsInitializer*>(module.get())) {
            initializer->Initialize();
        }
    }
}

void MediationAdvertisingService::OnInitializationCompleted_Handler() {
    // Set before the event is raised, so a listener that calls ValidateIntegration in response
    // already gets through.
    _isInitialized = true;
    OnServiceInitialized.Raise(*this, InitializationStatus::Success);
}

void MediationAdvertisingService::OnApplicationPause(bool isPaused) {
    // A pause or resume that comes before initialisation completes is dropped, not replayed later.
    if (_isInitialized) {
        Device::Phone().Mediation().SetPaused(isPaused);
    }
}

void MediationAdvertisingService::ValidateIntegration() {
    if (_isInitialized) {
        Device::Phone().Mediation().ValidateIntegration();
    } else {
        Tessivar::LogWarning(ServiceName() + " is not initialized yet.");
    }
}

} // namespace TessivarSDK
