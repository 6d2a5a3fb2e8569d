/*
 * Runs interstitials and rewarded videos from request to outcome, with the banner hidden
 * meanwhile. Init builds the interval timer and the loading screen that other methods rely on, so
 * it must come first; Update then moves the timer on. An interstitial passes through its warning
 * panel to the SDK, and the close or failure handler runs the stored callback. A rewarded video
 * gets a checker of its own, which joins the close and reward events. Callers ask
 * IsCanShowInterstitial themselves, as ShowInterstitial does not.
 */
#include "sdk/ads/AdsService.h"

#include "device/Phone.h"
#include "device/services/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/configs/GameConfig.h"
#include "framework/input/IInputService.h"
#include "framework/loading/GameObjectsService.h"
#include "framework/screens/ScreenService.h"
#include "sdk/Tessivar.h"
#include "sdk/analytics/Kestrametrix.h"
#include "sdk/analytics/KestrametrixEvents.h"
#include "ui/ads/AdLoadingScreen.h"
#include "ui/ads/UIInterstitialPanel.h"

namespace Infrastructure {

using namespace Engine;
using namespace TessivarSDK;
using Device::AdError;
using Device::AdInfo;

namespace {

constexpr float BannerDelay = 1.0f;

void DisplayBanner() {
    Tessivar::DisplayBanner(Tessivar::UnknownPlacement);
}

void LogAdError(std::string_view event, const AdError& error) {
    Log::Info("[ADS] {0} Description: {1}, code: {2}, error code: {2}", event, error.description, error.code);
}

void ReportShowFailure(const char* eventName, const AdError& error, const AdInfo& info) {
    Json parameters;
    parameters.Set("error_code", std::to_string(error.code)).Set("error_description", error.description);
    parameters.Set("ad_network", info.adNetwork).Set("country", info.country);
    Device::Phone().Metrics().ReportEvent(eventName, parameters);
    Kestrametrix::Instance().SendEvent(eventName, parameters);
}

} // namespace

/// Settles one video, once: paid when it has been both closed and rewarded, in either order, and unpaid otherwise. A
/// reward that has not come within `lateRewardWait` seconds of the close never will.
class AdsService::RewardedChecker final : public Object {
public:
    RewardedChecker(Action onSuccess, Action onUnpaid, float lateRewardWait)
        : _onRewardedSuccess(std::move(onSuccess)), _onUnpaid(std::move(onUnpaid)), _lateRewardWait(lateRewardWait) {}

    // With a wait of 2 seconds, a close at 10 and a reward at 11.5 pay at 11.5, and the delayed
    // call at 12 finds the video settled. With no reward by 12, that call settles it as unpaid.
    void OnClosed() {
        _isClosed = true;
        if (_isRewarded) {
            Settle(_onRewardedSuccess);
        } else {
            Tweens::DelayedCall(this, _lateRewardWait, [this] { OnFailed(); }).SetUnscaled();
        }
    }

    // Before the close this only notes the reward, so payment waits until the video is gone. Once
    // the wait has run out, a reward changes nothing.
    void OnRewarded() {
        _isRewarded = true;
        if (_isClosed) {
            Settle(_onRewardedSuccess);
        }
    }

    void OnFailed() { Settle(_onUnpaid); }

    /// Closed unrewarded, and still within the wait.
    bool IsAwaitingReward() const { return _isClosed && !_isSettled; }
    bool IsSettled() const { return _isSettled; }

private:
    // The flag is set before the outcome runs, so an outcome that leads back here cannot run a
    // second one. An empty outcome still uses up the settlement.
    void Settle(const Action& outcome) {
        if (!std::exchange(_isSettled, true) && outcome) {
            outcome();
        }
    }

    Action _onRewardedSuccess;
    Action _onUnpaid;
    float _lateRewardWait;
    bool _isClosed = false;
    bool _isRewarded = false;
    bool _isSettled = false;
};

// Zero is allowed and completes on the first update after a restart. A negative delay in the
// configuration makes Init throw.
AdsService::Timer::Timer(float timeInterval) : _timeInterval(timeInterval) {
    if (timeInterval < 0.0f) {
        throw std::out_of_range("timeInterval");
    }
}

void AdsService::Timer::Update(float deltaTime) {
    if (!_isActive) {
        return;
    }
    _currentTime += deltaTime;
    if (_currentTime >= _timeInterval) {
        OnComplete.Raise();
        _isActive = false;
        _isComplete = true;
    }
}

void AdsService::Timer::Restart() {
    _currentTime = 0.0f;
    _isActive = true;
    _isComplete = false;
}

AdsService::AdsService(ResourcesService& resourcesService, GameObjectsService& gameObjectsService,
                       ScreenService& screenService, IInputService& inputService, GameType type)
    : _resourcesService(resourcesService), _gameObjectsService(gameObjectsService), _screenService(screenService),
      _inputService(inputService), _type(type) {}

void AdsService::Init() {
    const Configs::AdsConfig& config = _resourcesService.GameConfig().AdsConfig;
    const bool isRunner = _type == GameType::Zanthor;
    _timer.emplace(
        static_cast<float>(isRunner ? config.CoreDelayBetweenInterstitials : config.MetaDelayBetweenInterstitials));
    SubscribeToSdk();
    SubscribeToMediation();
    _adLoadingScreen = _gameObjectsService.LoadScreen<UI::AdLoadingScreen>();
    _adLoadingScreen->Hide();
    // The SDK may have come up before the subscription above, and its event would then not reach
    // this service, so the handler is run by hand.
    if (Tessivar::IsInitialized()) {
        OnInitialized_Handler();
    }
}

void AdsService::Update() {
    _timer->Update(Time::DeltaTime());
}

// The listener ends first, so that no SDK event reaches the checkers while they go. Dropping a
// checker runs neither of its callbacks.
void AdsService::Dispose() {
    _listener.EndLife();
    _rewardedChecker.reset();
    _awaitingReward.clear();
    Tessivar::HideBanner();
}

void AdsService::SubscribeToSdk() {
    Tessivar::OnInitialized.Add(&_listener, [this] { OnInitialized_Handler(); });
    Tessivar::OnAdLoaded.Add(&_listener, [this](AdType type) { OnAdLoaded_Handler(type); });
    Tessivar::OnAdOpened.Add(&_listener, [this](AdType type) {
        if (type == AdType::Banner) {
            OnAdBannerLoaded.Raise();
        }
    });
    Tessivar::OnAdClosed.Add(&_listener, [this](AdType type) { OnAdClosed_Handler(type); });
    Tessivar::OnAdShowFailed.Add(&_listener, [this](AdType type) { OnAdShowFailed_Handler(type); });
    Tessivar::OnRewardedVideoAdRewarded.Add(&_listener, [this] {
        // Rewards come in the order of the videos, so a late one belongs to the oldest video that awaits it.
        std::erase_if(_awaitingReward, [](const auto& checker) { return checker->IsSettled(); });
        // If video A has closed unrewarded and B is now playing, the first reward goes to A and
        // the next to B. Settled checkers were dropped above, as one at the front would swallow a
        // reward meant for B.
        if (!_awaitingReward.empty()) {
            // Taken out before it is paid, because the payment callback may call ShowRewarded,
            // which can add to this list. The local pointer keeps the checker alive meanwhile.
            const std::shared_ptr<RewardedChecker> oldest = _awaitingReward.front();
            _awaitingReward.erase(_awaitingReward.begin());
            oldest->OnRewarded();
        } else if (_rewardedChecker) {
            _rewardedChecker->OnRewarded();
        }
    });
}

// These listeners feed the log and analytics and hold no pointer to this service. The callbacks
// and the banner depend on the Tessivar events instead.
void AdsService::SubscribeToMediation() {
    Device::InterstitialEvents& interstitial = Device::Phone().Mediation().Interstitial;
    interstitial.OnLoadFailed.Add(&_listener, [](const AdError& error) { LogAdError("OnInterAdLoadFailed", error); });
    interstitial.OnShowFailed.Add(&_listener, [](const AdError& error, const AdInfo& info) {
        ReportShowFailure(INTERSTITIAL_SHOW_FAIL_NAME, error, info);
        LogAdError("InterstitialOnAdShowFailedEvent", error);
    });
    interstitial.OnShowSucceeded.Add(&_listener, &KestrametrixEvents::InterstitialAdPayedEvent);
    interstitial.OnShowSucceeded.Add(&_listener, &KestrametrixEvents::InterstitialAdSucceeded);
    interstitial.OnOpened.Add(&_listener, &KestrametrixEvents::InterstitialAdOpened);
    interstitial.OnClosed.Add(&_listener, &KestrametrixEvents::InterstitialAdClosedEvent);

    Device::RewardedVideoEvents& video = Device::Phone().Mediation().RewardedVideo;
    video.OnShowFailed.Add(&_listener, [](const AdError& error, const AdInfo& info) {
        ReportShowFailure(REWARDED_SHOW_FAIL_NAME, error, info);
        LogAdError("RewardedOnAdShowFailedEvent", error);
    });
    video.OnRewarded.Add(&_listener, &KestrametrixEvents::RewardedAdSucceeded);
    video.OnOpened.Add(&_listener, &KestrametrixEvents::RewardedAdOpened);
}

// The timer starts idle, so this stays false until Enable has been called and a whole interval has
// been counted after it.
bool AdsService::IsCanShowInterstitial() const {
    return _isInterstitialReady && _timer->IsComplete() && _isActive;
}

// Asks the SDK each time. Neither the interval nor Disable holds rewarded videos back.
bool AdsService::IsCanShowRewarded() const {
    return Tessivar::IsAdAvailable(AdType::RewardedVideo);
}

void AdsService::Enable() {
    _isActive = true;
    _timer->Restart();
}

void AdsService::Disable() {
    _isActive = false;
    _timer->Restart();
}

void AdsService::ShowInterstitial(const std::string& placement, WarningPanelType type, Action callback,
                                  bool shouldHideCurrent) {
    // Closes the gate at once. With an interval of 60, an ad requested at 100 and closed at 130
    // allows the next at 190, since the close restarts the timer, while a failed one leaves it at
    // 160.
    _timer->Restart();
    _inputService.EnableInput(false);
    // Input comes back along with the callback, even an empty one, so each way out has to run this
    // or input stays off.
    const Action onEnded = [this, callback = std::move(callback)] {
        if (callback) {
            callback();
        }
        _inputService.EnableInput(true);
    };

    _screenService.ShowPanelByType(UI::UIPanelType::INTERSTITIAL, shouldHideCurrent);
    auto* panel = dynamic_cast<UI::UIInterstitialPanel*>(_screenService.CurrentPanel());
    if (!panel) {
        Log::Warning("[ADS] The scene has no INTERSTITIAL panel, so the game goes on without the ad");
        onEnded();
        return;
    }

    // The panel may call this later, so the placement is copied, and the guard keeps the call from
    // reaching this service after Dispose.
    const Action request = Guard(&_listener, [this, placement, onEnded] { RequestInterstitial(placement, onEnded); });
    if (type == WarningPanelType::SplashScreen) {
        panel->ShowInterSplashScreen(request);
    } else if (type == WarningPanelType::TimerPanel) {
        panel->ShowTimerPanel(request);
    } else {
        request();
    }
}

void AdsService::RequestInterstitial(const std::string& placement, Action callback) {
    _adLoadingScreen->Show();
    // Stored before the show call, which may report a failure before it returns.
    _interstitialClosedCallback = std::move(callback);
    _hasExtraAttempt = true;
    Tessivar::HideBanner();
    Tessivar::ShowInterstitialVideo(placement, [this] { OnInterstitialFailed(); });
}

void AdsService::ShowRewarded(const std::string& placement, Action callback, Action onUnpaid) {
    const float lateRewardWait = _resourcesService.GameConfig().AdsConfig.LateRewardWait;
    auto checker = Make<RewardedChecker>(std::move(callback), std::move(onUnpaid), lateRewardWait);
    // A second tap must not cost the player the reward of the video that is already starting.
    if (Tessivar::IsVideoAdsShowing()) {
        checker->OnFailed();
        return;
    }
    if (_rewardedChecker && _rewardedChecker->IsAwaitingReward()) {
        // A video that has been watched may still be paid while the next one plays.
        _awaitingReward.push_back(std::move(_rewardedChecker));
    } else if (_rewardedChecker) {
        // This video has either settled already, and the call does nothing, or never closed, and
        // it ends unpaid.
        _rewardedChecker->OnFailed();
    }
    _rewardedChecker = std::move(checker);
    _adLoadingScreen->Show();
    Tessivar::HideBanner();
    Tessivar::ShowRewardVideo(placement, [this] { OnRewardedFailed(); });
}

// Both members are reset before the callback runs, so a callback that requests another
// interstitial keeps its new callback and its new extra attempt.
void AdsService::RunInterstitialCallback() {
    _hasExtraAttempt = false;
    if (const Action callback = std::exchange(_interstitialClosedCallback, nullptr)) {
        callback();
    }
}

// May run twice for one failure, from the request's callback and from the failure event. The
// second run finds no callback left.
void AdsService::OnInterstitialFailed() {
    _adLoadingScreen->Hide();
    RunInterstitialCallback();
    DisplayBanner();
}

void AdsService::OnRewardedFailed() {
    _adLoadingScreen->Hide();
    DisplayBanner();
    if (_rewardedChecker) {
        _rewardedChecker->OnFailed();
    }
}

void AdsService::OnInitialized_Handler() {
    _isInitialized = true;
    Tweens::DelayedCall(&_listener, BannerDelay, DisplayBanner).SetUnscaled();
    // An ad may have loaded before this service listened, so the flag starts from what the SDK
    // says.
    _isInterstitialReady = Tessivar::IsAdAvailable(AdType::Interstitial);
}

void AdsService::OnAdLoaded_Handler(AdType type) {
    if (type == AdType::Interstitial) {
        _isInterstitialReady = true;
    } else if (type == AdType::Banner) {
        OnAdBannerLoaded.Raise();
        KestrametrixEvents::BannerAdScreenLoaded();
    }
}

void AdsService::OnAdClosed_Handler(AdType type) {
    if (type == AdType::Interstitial) {
        _adLoadingScreen->Hide();
        _isInterstitialReady = Tessivar::IsAdAvailable(AdType::Interstitial);
        DisplayBanner();
        // Restarted before the callback, so that one asking IsCanShowInterstitial is told no.
        _timer->Restart();
        RunInterstitialCallback();
    } else if (type == AdType::RewardedVideo) {
        _adLoadingScreen->Hide();
        DisplayBanner();
        if (_rewardedChecker) {
            _rewardedChecker->OnClosed();
        }
        // A rewarded video also holds off the next interstitial for a whole interval.
        _timer->Restart();
    }
}

void AdsService::OnAdShowFailed_Handler(AdType type) {
    if (type == AdType::Interstitial) {
        // Read first, because OnInterstitialFailed clears the flag. The first failure lets the
        // game go on and tries again without a callback. If that fails too, the flag is false,
        // unless the callback made a new request, and only a fresh load follows.
        const bool triesAgain = _hasExtraAttempt;
        OnInterstitialFailed();
        if (triesAgain) {
            Tessivar::ShowInterstitialVideo(Tessivar::UnknownPlacement);
        }
        Device::Phone().Mediation().LoadInterstitial();
    } else if (type == AdType::RewardedVideo) {
        OnRewardedFailed();
    }
}

} // namespace Infrastructure
