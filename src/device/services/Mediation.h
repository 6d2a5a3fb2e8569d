#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace Device {

namespace AdUnits {
inline constexpr char RewardedVideo[] = "rewarded_video";
inline constexpr char Interstitial[] = "interstitial";
inline constexpr char Banner[] = "banner";
} // namespace AdUnits

enum class BannerSize { Banner, Large, Rectangle, Smart };
enum class BannerPosition { Top = 1, Bottom = 2 };

struct AdInfo {
    std::string adNetwork;
    std::string country;
};

struct AdError {
    int code = 0;
    std::string description;
};

struct ImpressionData {
    /// One of AdUnits.
    std::string adUnit;
    std::string adNetwork;
    std::string instanceId;
    /// In US dollars, when the network tells.
    std::optional<double> revenue;
};

/// What happens to either kind of full-screen ad.
struct FullScreenAdEvents {
    Engine::Event<const AdInfo&> OnReady;
    Engine::Event<const AdError&, const AdInfo&> OnShowFailed;
    Engine::Event<const AdInfo&> OnOpened;
    Engine::Event<const AdInfo&> OnClicked;
    Engine::Event<const AdInfo&> OnClosed;
};

struct InterstitialEvents : FullScreenAdEvents {
    Engine::Event<const AdError&> OnLoadFailed;
    Engine::Event<const AdInfo&> OnShowSucceeded;
};

struct RewardedVideoEvents : FullScreenAdEvents {
    Engine::Event<> OnUnavailable;
    /// May come before or after OnClosed, but must come within `adsConfig.lateRewardWait` of Configs/GameConfig after
    /// it (2 seconds as shipped). A reward that comes later is dropped, and the player who watched goes unpaid.
    Engine::Event<const AdInfo&> OnRewarded;
};

struct BannerEvents {
    Engine::Event<const AdInfo&> OnLoaded;
    Engine::Event<const AdError&> OnLoadFailed;
    Engine::Event<const AdInfo&> OnClicked;
};

/// The ad-mediation SDK. It never answers from inside a call. Rewarded videos load by themselves.
class IMediation {
public:
    virtual ~IMediation() = default;

    virtual std::string Name() const = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void TrackNetworkState(bool shouldTrack) = 0;
    /// Once for each of the AdUnits in use. OnInitializationCompleted follows once for all of them.
    virtual void Init(const std::string& appKey, const std::string& adUnit) = 0;
    virtual void SetPaused(bool isPaused) = 0;
    virtual void ValidateIntegration() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    Engine::Event<> OnInitializationCompleted;
    Engine::Event<const ImpressionData&> OnImpressionData;
    InterstitialEvents Interstitial;
    RewardedVideoEvents RewardedVideo;
    BannerEvents Banner;
};

} // namespace Device
