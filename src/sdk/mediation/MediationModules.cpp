/*
 * Turns the mediation SDK's callbacks into the shared ad events, with one module for each kind of
 * ad. Each Initialize subscribes first and then starts the SDK for its ad unit. Interstitials are
 * loaded when the SDK is ready, after each close and again after failures. Banners wait for their
 * first show, and rewarded videos are never loaded explicitly here. Delayed reloads run as
 * coroutines on the service.
 */
#include "sdk/mediation/MediationModules.h"

#include "device/Phone.h"
#include "sdk/Settings.h"
#include "sdk/Tessivar.h"
#include "sdk/mediation/MediationAdvertisingService.h"

namespace TessivarSDK {

using namespace Engine;
using Device::AdError;
using Device::AdInfo;
using enum AdActionResultType;

namespace {

Device::IMediation& Mediation() {
    return Device::Phone().Mediation();
}

} // namespace

// The service is also kept as the component that runs the delayed reloads, so it must outlive the
// module's use of them.
template <class Kind>
MediationModule<Kind>::MediationModule(MediationAdvertisingService& service, const MediationSettings& settings)
    : Kind(service), _settings(settings), _controllingComponent(service) {}

template <class Kind>
void MediationModule<Kind>::InitializeAdUnit(const char* adUnitName) {
    // Each module hears the impressions of every unit and passes on only its own. The bare name
    // pointer is captured, so the name must outlive the subscription. Missing revenue counts as 0.
    Mediation().OnImpressionData.Add(this, [this, adUnitName](const Device::ImpressionData& data) {
        if (data.adUnit == adUnitName) {
            this->Invoke_OnImpressionDataReceive(data.adNetwork, data.instanceId, data.revenue.value_or(0.0));
        }
    });
    Mediation().Init(_settings.MediationAndroidAppKey, adUnitName);
}

template <class Kind>
void MediationModule<Kind>::ForwardShowEvents(Device::FullScreenAdEvents& events) {
    // The Invoke methods come from Kind, a base that depends on the template parameter, so they
    // are found only through this->.
    events.OnShowFailed.Add(this, [this](const AdError& error, const AdInfo& info) {
        this->Invoke_OnAdShow(Error, error.code, error.description, info.adNetwork);
    });
    events.OnOpened.Add(this, [this](const AdInfo& info) { this->Invoke_OnAdShow(Success, 0, {}, info.adNetwork); });
    events.OnClicked.Add(this, [this](const AdInfo& info) { this->Invoke_OnAdClick(info.adNetwork); });
    events.OnClosed.Add(this, [this](const AdInfo& info) { this->Invoke_OnAdHide(info.adNetwork, 0, {}); });
}

template <class Kind>
void MediationModule<Kind>::ScheduleReload(float delay, Action load) {
    // At most one reload waits per module. With a delay of 5, failures at seconds 0 and 2 lead to
    // one load at 7, not to two at 5 and 7.
    CancelReload();
    _loadCoroutine = _controllingComponent.StartCoroutine(CallMethodWithDelay(delay, std::move(load)));
}

// Both parameters are taken by value so that the coroutine owns them during the wait; a reference
// could dangle by the time it resumes.
template <class Kind>
Routine MediationModule<Kind>::CallMethodWithDelay(float delay, Action method) {
    co_await WaitSeconds(delay);
    method();
}

// The template's bodies are visible only here, yet the service constructs modules from another
// translation unit. A new kind of ad needs its own line.
template class MediationModule<RewardedVideoModuleImplementor>;
template class MediationModule<InterstitialModuleImplementor>;
template class MediationModule<BannerModuleImplementor>;

// Asks for no load: it reports a request at the start and after each close, then waits for OnReady
// or OnUnavailable to set the flag.
void MediationRewardedVideoModule::Initialize() {
    Device::RewardedVideoEvents& events = Mediation().RewardedVideo;
    events.OnReady.Add(this, [this](const AdInfo& info) {
        _isRewardedVideoAvailable = true;
        Invoke_OnAdRespond(Success, 0, {}, info.adNetwork);
    });
    events.OnUnavailable.Add(this, [this] {
        _isRewardedVideoAvailable = false;
        Invoke_OnAdRespond(Error, 0, {}, {});
    });
    ForwardShowEvents(events);
    events.OnRewarded.Add(this, [this](const AdInfo& info) { Invoke_OnAdFullyWatch(info.adNetwork); });
    // ForwardShowEvents also listens to OnClosed, to report the hide. This handler reports the
    // request that follows.
    events.OnClosed.Add(this, [this](const AdInfo&) { Invoke_OnAdRequested(); });
    InitializeAdUnit(Device::AdUnits::RewardedVideo);
    Invoke_OnAdRequested();
}

bool MediationRewardedVideoModule::IsVideoAvailable() const {
    // The flag holds the last event and the SDK gives its present state; both must agree.
    return _isRewardedVideoAvailable && Mediation().IsRewardedVideoAvailable();
}

void MediationRewardedVideoModule::ShowVideo(const std::string&) {
    Mediation().ShowRewardedVideo();
}

void MediationInterstitialModule::Initialize() {
    Device::InterstitialEvents& events = Mediation().Interstitial;
    const auto load = [this] { Load(); };
    // The first load waits for the SDK to finish starting.
    Mediation().OnInitializationCompleted.Add(this, load);
    events.OnReady.Add(this, [this](const AdInfo& info) {
        _isInterstitialAvailable = true;
        // A ready ad makes a waiting retry needless, and letting it run would clear the flag
        // again.
        CancelReload();
        Invoke_OnAdRespond(Success, 0, {}, info.adNetwork);
    });
    events.OnLoadFailed.Add(this, [this, load](const AdError& error) {
        _isInterstitialAvailable = false;
        ScheduleReload(InterstitialReloadTime, load);
        Invoke_OnAdRespond(Error, error.code, error.description, {});
    });
    // ForwardShowEvents reports this failure; here it only leads to another load after the delay.
    events.OnShowFailed.Add(
        this, [this, load](const AdError&, const AdInfo&) { ScheduleReload(InterstitialReloadTime, load); });
    ForwardShowEvents(events);
    events.OnShowSucceeded.Add(this, [this](const AdInfo& info) { Invoke_OnAdFullyWatch(info.adNetwork); });
    // A closed ad is used up, so the next one is loaded at once, without the delay used after
    // failures.
    events.OnClosed.Add(this, [this](const AdInfo&) { Load(); });
    InitializeAdUnit(Device::AdUnits::Interstitial);
}

void MediationInterstitialModule::Load() {
    // Cleared before the SDK is called, so an answer that arrives during the call isn't
    // overwritten.
    _isInterstitialAvailable = false;
    Mediation().LoadInterstitial();
    Invoke_OnAdRequested();
}

bool MediationInterstitialModule::IsInterstitialAvailable() const {
    return _isInterstitialAvailable && Mediation().IsInterstitialReady();
}

void MediationInterstitialModule::ShowInterstitial(const std::string&) {
    Mediation().ShowInterstitial();
}

void MediationBannerModule::Initialize() {
    Device::BannerEvents& events = Mediation().Banner;
    // A banner counts as available before any is loaded, because the first load needs the
    // placement that ShowBanner brings.
    Mediation().OnInitializationCompleted.Add(this, [this] { _isBannerAvailable = true; });
    events.OnLoaded.Add(this, [this](const AdInfo& info) {
        _isBannerAvailable = true;
        CancelReload();
        _isBannerLoaded = true;
        _bannerAdNetworkName = info.adNetwork;
        Invoke_OnAdRespond(Success, 0, {}, info.adNetwork);
    });
    events.OnLoadFailed.Add(this, [this](const AdError& error) {
        // The retry reads the placement when it runs, so it loads for the latest one shown, not
        // the one that failed.
        ScheduleReload(BannerReloadTime, [this] { Load(); });
        Invoke_OnAdRespond(Error, error.code, error.description, {});
    });
    events.OnClicked.Add(this, [this](const AdInfo& info) { Invoke_OnAdClick(info.adNetwork); });
    InitializeAdUnit(Device::AdUnits::Banner);
}

void MediationBannerModule::Load() {
    Tessivar::LogInfo("Load Banner for placement " + _currentBannerPlacement);
    Mediation().LoadBanner(_settings.BannerSize, _settings.BannerPosition, _currentBannerPlacement);
    Invoke_OnAdRequested();
}

void MediationBannerModule::ShowBanner(const std::string& placement) {
    // Stored first, since Load reads it. Once a banner is loaded, a new placement causes no
    // further load.
    _currentBannerPlacement = placement;
    if (!_isBannerLoaded) {
        Load();
    }
    // Called without waiting for the load, so the network name reported below is still empty until
    // a first banner has loaded.
    Mediation().DisplayBanner();
    Invoke_OnAdShow(Success, 0, {}, _bannerAdNetworkName);
}

void MediationBannerModule::HideBanner() {
    // The banner still counts as loaded, so the next ShowBanner displays it without a new load.
    Mediation().HideBanner();
    Invoke_OnAdHide(_bannerAdNetworkName, 0, {});
}

} // namespace TessivarSDK
