#pragma once

#include "device/services/Mediation.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/data/GameEnums.h"
#include "framework/hub/IService.h"
#include "sdk/advertising/AdType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UI {
class AdLoadingScreen;
}

namespace Infrastructure {

class GameObjectsService;
class IInputService;
class ResourcesService;
class ScreenService;

/// What precedes an interstitial.
enum class WarningPanelType { None, TimerPanel, SplashScreen };

/// The game's one gate and entry point for ads. It keeps the callbacks that it is given until the ad is over, so wrap
/// them in Engine::Guard when what they capture may be gone by then.
class AdsService final : public IUpdateableService, public Engine::Object {
public:
    static constexpr char INTERSTITIAL_SHOW_FAIL_NAME[] = "custom_ad_interstitial_fail";
    static constexpr char REWARDED_SHOW_FAIL_NAME[] = "custom_ad_rewarded_fail";

    AdsService(ResourcesService& resourcesService, GameObjectsService& gameObjectsService, ScreenService& screenService,
               IInputService& inputService, GameType type);

    void Init() override;
    void Update() override;
    void Dispose() override;

    bool IsInitialized() const { return _isInitialized; }
    /// Whether interstitials are switched on.
    bool IsActive() const { return _isActive; }
    bool IsInterstitialReady() const { return _isInterstitialReady; }
    bool IsCanShowInterstitial() const;
    bool IsCanShowRewarded() const;

    /// After either of these a whole interval must pass before the next interstitial.
    void Enable();
    void Disable();

    /// `callback` runs once, whether the ad was shown or not, perhaps before this returns. Input is off until then.
    void ShowInterstitial(const std::string& placement, WarningPanelType type, Engine::Action callback,
                          bool shouldHideCurrent);
    /// One of the two runs, once: `callback` when the video has been both closed and rewarded, `onUnpaid` when it
    /// failed, was left early or was refused. A refusal comes before this returns.
    void ShowRewarded(const std::string& placement, Engine::Action callback, Engine::Action onUnpaid = {});

    /// A banner has loaded or opened.
    Engine::Event<> OnAdBannerLoaded;

private:
    /// The interval between interstitials. Idle until its first restart.
    class Timer {
    public:
        Engine::Event<> OnComplete;

        explicit Timer(float timeInterval);

        float TimeInterval() const { return _timeInterval; }
        float CurrentTime() const { return _currentTime; }
        bool IsActive() const { return _isActive; }

        bool IsComplete() const { return _isComplete; }
        void Update(float deltaTime);
        void Restart();

    private:
        float _timeInterval;
        float _currentTime = 0.0f;
        bool _isActive = false;
        bool _isComplete = false;
    };

    class RewardedChecker;

    void SubscribeToSdk();
    void SubscribeToMediation();
    void RequestInterstitial(const std::string& placement, Engine::Action callback);
    void RunInterstitialCallback();
    void OnInterstitialFailed();
    void OnRewardedFailed();

    void OnInitialized_Handler();
    void OnAdLoaded_Handler(TessivarSDK::AdType type);
    void OnAdClosed_Handler(TessivarSDK::AdType type);
    void OnAdShowFailed_Handler(TessivarSDK::AdType type);

    ResourcesService& _resourcesService;
    GameObjectsService& _gameObjectsService;
    ScreenService& _screenService;
    IInputService& _inputService;
    GameType _type;

    /// Owns whatever listens to the SDKs, so that Dispose ends it all at once.
    Engine::Object _listener;
    Engine::Action _interstitialClosedCallback;
    std::shared_ptr<RewardedChecker> _rewardedChecker;
    /// Videos before the current one that have closed and may still be rewarded, oldest first.
    std::vector<std::shared_ptr<RewardedChecker>> _awaitingReward;
    Engine::Ref<UI::AdLoadingScreen> _adLoadingScreen;
    /// From Init on.
    std::optional<Timer> _timer;
    bool _isInitialized = false;
    bool _isActive = false;
    bool _isInterstitialReady = false;
    bool _hasExtraAttempt = false;
};

} // namespace Infrastructure
