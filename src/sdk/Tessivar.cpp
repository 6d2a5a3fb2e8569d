/*
 * Starts the outside SDKs and passes the game's ad requests, events and log lines on to them.
 * OnCreate collects the ad services, then OnStart runs a coroutine that starts metrics, waits for
 * consent if that is switched on and not yet given, and starts the rest. The static methods and
 * the component share one state: the settings, the ad manager and the banner statistics. Ad
 * results come back from the manager as reports, which ForwardAdEvents turns into the public
 * events.
 */
#include "sdk/Tessivar.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/Prefs.h"
#include "framework/helpers/Constants.h"
#include "sdk/Settings.h"
#include "sdk/advertising/AdvertisingManager.h"
#include "sdk/analytics/AdTypeAnalytics.h"
#include "sdk/analytics/EventNames.h"
#include "sdk/analytics/KestrametrixEvents.h"
#include "sdk/analytics/MetricsComponent.h"
#include "sdk/analytics/MetricsEvents.h"
#include "sdk/analytics/MilestoneEvents.h"
#include "sdk/mediation/MediationAdvertisingService.h"

namespace TessivarSDK {

using namespace Engine;
using namespace Constants::AnalyticsEvents;
using namespace Constants::AnalyticsParameters;
using Device::Phone;

namespace {

// Holds the highest level whose milestone was sent while the legacy event system was off.
constexpr char CurrentNotifiedLevelCompletePrefsKey[] = "CurrentNotifiedLevelCompleteKey";
constexpr char TESSIVAR_SETTINGS[] = "Settings";
constexpr char TESSIVAR_LOG[] = " Tessivar: ";
// In seconds, as WaitSeconds takes it.
constexpr int BANNER_REPORT_TIME = 300;
constexpr int RemoteLogLevel = 1;

struct State {
    // Empty until GetSettings is first called.
    std::shared_ptr<Settings> settings;
    AdvertisingManager advertisingManager;
    std::vector<Ref<IAdvertisingService>> activeAdvertisingServices;
    // Stays null unless InitializeAdvertising finds banners supported, so SubmitBannerReport tests
    // it.
    std::shared_ptr<BannerAnalyticsImplementor> bannerAnalytics;
    bool isInitialized = false;
};

Static<State> state;

IAdvertisingManager& Manager() {
    return state->advertisingManager;
}

// Puts the date, month first, and the time in front of the text. The microseconds are padded to
// six digits, so 42 prints as 000042 and reads correctly as a fraction.
void WriteLog(Log::Level level, std::string_view text) {
    const DateTime now = Clock::Now();
    Log::Write(level, fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}.{:06}{}{}", now.month, now.day, now.year,
                                  now.hour, now.minute, now.second, now.microsecond, TESSIVAR_LOG, text));
}

void ShowFullScreenAd(AdType type, const std::string& placement, Action onRefused) {
    Manager().TryShowAdByModule(type, placement, [onRefused = std::move(onRefused)](AdActionResultType result) {
        // Only these two results count as a refusal. Any other outcome, good or bad, leaves the
        // callback uncalled, and an empty callback is allowed.
        if (onRefused && (result == AdActionResultType::NoInternet || result == AdActionResultType::NotAvailable)) {
            onRefused();
        }
    });
}

void SubmitBannerReport() {
    if (state->bannerAnalytics) {
        state->bannerAnalytics->SubmitBannerReport();
    }
}

// Outside the legacy system a level counts once: with 5 stored, winning 3 or 5 again sends
// nothing, while 6 is stored and sent. The legacy system sends every time and leaves the stored
// level alone.
void NotifyLevelMilestone(int level) {
    if (!Tessivar::GetSettings().Analytics.UseLegacyEventSystem) {
        if (level <= Prefs::GetInt(CurrentNotifiedLevelCompletePrefsKey)) {
            return;
        }
        Prefs::SetInt(CurrentNotifiedLevelCompletePrefsKey, level);
    }
    AttributionEvents::NotifyLevelCompleted(level);
    RemoteAnalyticsEvents::NotifyLevelCompleted(level);
}

void NotifyMetaLevel(const char* name, int level) {
    Tessivar::SendReportEvent(name, Json::Object().Set(EventNames::LEVEL_NUMBER, level));
    Tessivar::LogEvent(MetricsEvents::ServiceName, fmt::format("{} level: {}", name, level));
}

// Takes the value twice, as JSON for the event and as plain text for the log. The tripled braces
// in the format print one literal brace around the pair.
void SendAndLogParameter(const char* name, const char* key, const Json& value, std::string_view valueText) {
    Tessivar::SendReportEvent(name, Json::Object().Set(key, value));
    Tessivar::LogInfo(fmt::format("Send Event to {} {}: {{{}, {}}}", MetricsEvents::ServiceName, name, key, valueText));
}

void InitializeSocial() {
    Tessivar::LogInfo("Social Initialization");
    Device::ISocial& social = Phone().Social();
    social.InitializeAdNetwork();
    // The rest waits for the SDK's callback. The tracking flags are set before the check, and the
    // app is activated only if the start succeeded.
    social.Init([&social] {
        social.SetAdvertiserTracking(true);
        social.SetAdvertiserIdCollection(true);
        if (social.IsInitialized()) {
            social.ActivateApp();
        } else {
            Tessivar::LogError("The social SDK is not initialized");
        }
    });
}

// Each mediation has its own impression feed, and both are subscribed to if both are switched on.
void InitializePlayAnalytics() {
    Tessivar::LogInfo("Play Analytics Initialization");
    const AdvertisingSettings& advertising = Tessivar::GetSettings().Advertising;
    Phone().PlayAnalytics().Initialize();
    if (advertising.IsMediationEnabled) {
        Phone().PlayAnalytics().SubscribeToImpressions(Device::ImpressionFeed::Mediation);
    }
    if (advertising.IsAltMediationEnabled) {
        Phone().PlayAnalytics().SubscribeToImpressions(Device::ImpressionFeed::AltMediation);
    }
}

void InitializeAttribution() {
    const Settings& settings = Tessivar::GetSettings();
    // With the switch off, the attribution SDK is given no key and is not started.
    if (!settings.Analytics.IsAttributionEnabled) {
        return;
    }
    Tessivar::LogInfo("Attribution Initialization");
    Phone().Attribution().SetDebug(Settings::IsDebug);
    Phone().Attribution().Init(settings.Attribution.AttributionAndroidDevKey, settings.Attribution.IosAppId);
    Phone().Attribution().Start();
}

void InitializeRemoteServices() {
    Tessivar::LogInfo("Remote Services Initialization");
    // The log level is set only after the dependencies have proved available; any other status is
    // just logged.
    Phone().RemoteServices().CheckDependencies([](Device::DependencyStatus status) {
        if (status == Device::DependencyStatus::Available) {
            Phone().RemoteServices().SetLogLevel(RemoteLogLevel);
        } else {
            Log::Error("Could not resolve the remote services' dependencies: {}", EnumName(status));
        }
    });
}

// Narrows the manager's reports to the facade's events, which carry the ad type at most. A failed
// load and a close that is not orderly raise nothing here.
void ForwardAdEvents(const Object* owner, IAdvertisingManager& manager) {
    manager.OnAdRespond.Add(owner, [](const AdReport& report) {
        if (report.result == AdActionResultType::Success) {
            Tessivar::OnAdLoaded.Raise(report.type);
        }
    });
    manager.OnAdOpened.Add(owner, [](const AdReport& report) {
        // One report raises exactly one of the two events, so a listener that waits for an ad to
        // open should also listen for the failure.
        const bool isShown = report.result == AdActionResultType::Success;
        (isShown ? Tessivar::OnAdOpened : Tessivar::OnAdShowFailed).Raise(report.type);
    });
    manager.OnAdClosed.Add(owner, [](const AdReport& report) {
        if (report.IsOrderlyClose()) {
            Tessivar::OnAdClosed.Raise(report.type);
        }
    });
    manager.OnAdClicked.Add(owner, [](const AdReport& report) { Tessivar::OnAdClicked.Raise(report.type); });
    manager.OnAdsFullyWatch.Add(owner, [](const AdReport& report) {
        // Watching another type of ad to its end earns no reward.
        if (report.type == AdType::RewardedVideo) {
            Tessivar::OnRewardedVideoAdRewarded.Raise();
        }
    });
}

} // namespace

void Tessivar::Describe(Fields& fields) {
    fields("privacyPolicy", _privacyPolicy);
}

void Tessivar::OnCreate() {
    Host().KeepAcrossScenes();
    // Fills the list of services that InitializeAdvertising reads later, so it has to come before
    // the coroutine that OnStart begins.
    MediationAdvertisingConfiguration::Configure(GetSettings(), state->activeAdvertisingServices);
}

void Tessivar::OnStart() {
    StartCoroutine(Coroutine_Initialize());
}

void Tessivar::OnApplicationFocus(bool hasFocus) {
    // Losing focus while a full screen ad shows does not count as leaving the game, so no report
    // is sent then.
    if (!hasFocus && !IsVideoAdsShowing()) {
        SubmitBannerReport();
    }
}

Routine Tessivar::Coroutine_Initialize() {
    // Each step is shielded: the game must start even if one of the outside SDKs does not.
    Log::Shielded([this] { InitializeMetrics(); });

    // The key is 0 until the player has answered, so a later run with a stored answer skips the
    // popup.
    if (GetSettings().PrivacyPolicy.IsPrivacyPolicyEnabled && Prefs::GetInt(GDPR_KEY) == 0) {
        GameObject& popup = Instantiate(_privacyPolicy, &Host());
        // Everything below is held back until SetGdprKey stores a value other than 0.
        co_await WaitUntil([] { return Prefs::GetInt(GDPR_KEY) != 0; });
        Destroy(popup);
    }

    const bool isLegacy = GetSettings().Analytics.UseLegacyEventSystem;
    LogInfo(fmt::format("Use Legacy Event System: {}", isLegacy ? "True" : "False"));
    // Started without being awaited, since its loop has no end and would block the steps below. It
    // may run before advertising is ready, as SubmitBannerReport does nothing without banner
    // statistics.
    StartCoroutine(Coroutine_ReportBanners());

    Log::Shielded([this] { InitializeAdvertising(); });
    Log::Shielded(InitializeSocial);
    Log::Shielded(InitializePlayAnalytics);
    Log::Shielded(InitializeAttribution);
    Log::Shielded(InitializeRemoteServices);
    Log::Shielded(KestrametrixEvents::Initialize);

    co_await EndOfFrame();
    OnInitialized.Raise();
    // Says that every step has been tried, not that each SDK works: a shielded failure still leads
    // here. Code that subscribes after this point has missed the event and must ask IsInitialized.
    state->isInitialized = true;
}

Routine Tessivar::Coroutine_ReportBanners() {
    while (true) {
        // The wait comes first, so the first report is due after 300 seconds and not at the start.
        co_await WaitSeconds(BANNER_REPORT_TIME);
        SubmitBannerReport();
    }
}

void Tessivar::InitializeMetrics() {
    // Looks through the children of this object too. If there is no such component, the error is
    // logged and the other SDKs still start.
    const auto* metrics = Host().GetComponentInChildren<MetricsComponent>();
    if (!metrics) {
        LogError("No metrics component was found");
        return;
    }
    LogInfo("Metrics Initialization");
    metrics->Initialize(GetSettings().Metrics.MetricsApiKey);
}

void Tessivar::InitializeAdvertising() {
    LogInfo("Advertising Initialization");
    // Without a service the manager is not initialized and no ad event is forwarded.
    if (state->activeAdvertisingServices.empty()) {
        return;
    }
    const AdvertisingSettings& advertising = GetSettings().Advertising;
    AdvertisingManagerSettings settings{.AdServices = state->activeAdvertisingServices};
    if (advertising.IsAdTypeEnabled(AdType::RewardedVideo)) {
        settings.AdTypeAnalyticsList.push_back(std::make_shared<RewardedVideoAnalyticsImplementor>());
    }
    if (advertising.IsAdTypeEnabled(AdType::Interstitial)) {
        settings.AdTypeAnalyticsList.push_back(std::make_shared<InterstitialAnalyticsImplementor>());
    }
    if (advertising.IsAdTypeEnabled(AdType::Banner)) {
        // The same object goes to the manager and into the shared state, so the reports sent from
        // here cover what the manager has recorded in it.
        state->bannerAnalytics = std::make_shared<BannerAnalyticsImplementor>();
        settings.AdTypeAnalyticsList.push_back(state->bannerAnalytics);
    }
    // The listeners are attached before the manager starts, or events raised during its start
    // would be lost.
    ForwardAdEvents(this, Manager());
    Manager().Initialize(settings);
}

bool Tessivar::IsInitialized() {
    return state->isInitialized;
}

// Loads the asset on the first call and keeps it, so the returned reference stays good for later
// use. It works before OnStart, and OnCreate relies on that.
const Settings& Tessivar::GetSettings() {
    if (!state->settings) {
        state->settings = Assets::Load<Settings>(TESSIVAR_SETTINGS);
    }
    return *state->settings;
}

const std::string& Tessivar::GetPrivatePolicyLink() {
    return GetSettings().PrivacyPolicy.AndroidPrivacyPolicyLink;
}

// Saves at once, so that the answer is not lost if the app ends abruptly. Storing 0 would bring
// the popup back on the next start where it is enabled.
void Tessivar::SetGdprKey(int value) {
    Prefs::SetInt(GDPR_KEY, value);
    Prefs::Save();
}

bool Tessivar::IsAdAvailable(AdType type) {
    return Manager().IsAdTypeAvailable(type);
}

bool Tessivar::IsVideoAdsShowing() {
    return Manager().IsFullScreenAdShowing();
}

void Tessivar::ShowInterstitialVideo(const std::string& placement, Action onRefused) {
    ShowFullScreenAd(AdType::Interstitial, placement, std::move(onRefused));
}

void Tessivar::ShowRewardVideo(const std::string& placement, Action onRefused) {
    ShowFullScreenAd(AdType::RewardedVideo, placement, std::move(onRefused));
}

void Tessivar::DisplayBanner(const std::string& placement) {
    // The empty callback means that the caller is not told the result; the events still report a
    // banner that opens or fails to.
    Manager().TryShowAdByModule(AdType::Banner, placement, {});
}

void Tessivar::HideBanner() {
    Manager().TryHideAdByModule(AdType::Banner, {});
}

void Tessivar::LockAd(AdType type, const std::string& reason) {
    Manager().LockAd(type, reason);
}

void Tessivar::UnlockAd(AdType type, const std::string& reason) {
    Manager().UnlockAd(type, reason);
}

void Tessivar::ValidateIntegration() {
    Manager().ValidateIntegration();
}

std::string Tessivar::InterstitialPlacement() {
    return Manager().GetPlacementForAdType(AdType::Interstitial);
}

std::string Tessivar::RewardPlacement() {
    return Manager().GetPlacementForAdType(AdType::RewardedVideo);
}

std::string Tessivar::BannerPlacement() {
    return Manager().GetPlacementForAdType(AdType::Banner);
}

void Tessivar::NotifyLevelCompleted(int level, bool completed, const Json& data) {
    // A lost level goes to metrics only; milestones are for wins.
    if (completed) {
        NotifyLevelMilestone(level);
    }
    MetricsEvents::NotifyLevelCompleted(level, completed, data);
}

void Tessivar::NotifyMetaLevelStarted(int level) {
    NotifyMetaLevel(META_START_LEVEL, level);
}

void Tessivar::NotifyMetaLevelCompleted(int level) {
    NotifyMetaLevel(META_COMPLETE_LEVEL, level);
}

void Tessivar::NotifyRewardSlotOpened(int slotIndex) {
    using namespace Constants::AnalyticsValues;
    const std::array<std::string_view, 3> slots = {SLOT_1, SLOT_2, SLOT_3};
    // std::ssize is signed, so the comparison with an int is sound, and the cast below happens
    // only once the index is known to be in range. Index 1 picks SLOT_2.
    if (slotIndex < 0 || slotIndex >= std::ssize(slots)) {
        throw std::invalid_argument("Slot with provided index not found");
    }
    const std::string_view slot = slots[static_cast<std::size_t>(slotIndex)];
    SendAndLogParameter(CHEST_OPEN, SLOT_CLICK, slot, slot);
}

void Tessivar::NotifyLevelLoadFailed(int levelIndex) {
    SendAndLogParameter(LEVEL_LOAD_FAILED, LEVEL_INDEX, levelIndex, std::to_string(levelIndex));
}

void Tessivar::NotifyPushNotificationClick() {
    SendReportEvent(NOTIFICATION_CLICK);
}

void Tessivar::SendReportEvent(const std::string& name, const Json& parameters) {
    Phone().Metrics().ReportEvent(name, parameters);
    // Flushes the buffer after each event instead of leaving it to wait for more.
    Phone().Metrics().SendEventsBuffer();
}

// Only writes a log line and sends nothing: callers report the event separately, as
// NotifyMetaLevel does.
void Tessivar::LogEvent(std::string_view analyticsName, std::string_view message, const Json& parameters) {
    std::string text = fmt::format("Send Event to {}: {}", analyticsName, message);
    // Null parameters add nothing to the line, while an empty object still adds the heading.
    if (parameters.IsObject()) {
        text += " with parameters:";
        for (const auto& [key, value] : parameters.Members()) {
            // Strings go in without quotes and other values as their JSON text, so a level of 5
            // appears as [level, 5].
            text += fmt::format(" [{}, {}]", key, value.IsString() ? value.AsString() : value.ToString());
        }
    }
    LogInfo(text);
}

void Tessivar::LogInfo(std::string_view text) {
    WriteLog(Log::Level::Info, text);
}

void Tessivar::LogWarning(std::string_view text) {
    WriteLog(Log::Level::Warning, text);
}

void Tessivar::LogError(std::string_view text) {
    WriteLog(Log::Level::Error, text);
}

} // namespace TessivarSDK
