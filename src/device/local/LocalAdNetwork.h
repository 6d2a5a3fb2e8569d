#pragma once

#include "device/local/AdMode.h"
#include "device/local/LocalService.h"
#include "device/services/Mediation.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Device {

class HouseAdCard;

/// An ad network with nothing but our own house ads: a banner strip, and a card that suspends the game while it is up.
class LocalAdNetwork final : public IMediation, LocalService {
public:
    LocalAdNetwork(CallLog& calls, AdMode mode, std::uint64_t seed);

    /// `None` also withdraws the full-screen ads that have loaded.
    void SetMode(AdMode mode);
    bool IsReachable() { return Behaviour() != AdMode::Offline; }

    std::string Name() const override { return "LocalMediation"; }
    void SetConsent(bool hasConsent) override { Record("SetConsent", {{"hasConsent", hasConsent}}); }
    void SetMetaData(const std::string& key, const std::string& value) override;
    void TrackNetworkState(bool shouldTrack) override { Record("TrackNetworkState", {{"shouldTrack", shouldTrack}}); }
    void Init(const std::string& appKey, const std::string& adUnit) override;
    void SetPaused(bool isPaused) override { Record("SetPaused", {{"isPaused", isPaused}}); }
    void ValidateIntegration() override { Record("ValidateIntegration"); }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _isInterstitialReady; }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return _isVideoReady; }
    void ShowRewardedVideo() override;

    void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) override;
    void DisplayBanner() override;
    void HideBanner() override;

private:
    /// The mode, or for `Random` a fresh draw of fill, none, fail, skip or offline.
    AdMode Behaviour();
    void LoadVideo();
    void PlayInterstitial();
    void PlayVideo();
    void EndVideo(bool isPaid);
    HouseAdCard& OpenCard(const char* adUnit, FullScreenAdEvents& events, std::function<void(bool)> onClosed);
    void CreateBanner(BannerPosition position);
    void SetBannerDisplayed(bool isDisplayed);
    void ReportImpression(const char* adUnit, double revenue);

    AdMode _mode;
    Engine::RandomStream _random;
    Engine::Ref<Engine::GameObject> _banner;
    int _cardsShown = 0;
    bool _hasStarted = false;
    bool _isInterstitialLoading = false;
    bool _isInterstitialReady = false;
    bool _isVideoReady = false;
    bool _isBannerDisplayed = false;
};

} // namespace Device
