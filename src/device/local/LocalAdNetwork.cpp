/*
 * Imitates an ad network with house ads, using timers for its delays and events for its answers. A
 * load sets a ready flag and a show call uses it up. Interstitials load on request, whereas
 * videos, once Init has named their unit, reload by themselves after each showing or failed load.
 * OpenCard suspends the game behind a full-screen ad and passes the outcome on after resuming it.
 */
#include "device/local/LocalAdNetwork.h"

#include "device/Masked.h"
#include "device/local/HouseAdCard.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace Device {

using namespace Engine;

namespace {

constexpr char CardPath[] = "Prefabs/Device/HouseAdCard";
constexpr char BannerPath[] = "Prefabs/Device/HouseBanner";

constexpr float LoadSeconds = 0.25f;
/// How long after its close a video of the `Late` mode is rewarded.
constexpr float LateRewardSeconds = 1.5f;
/// What `Random` draws from. Never `Late`, so that a seed replays the game it always has.
constexpr std::array RandomModes = {AdMode::Fill, AdMode::None, AdMode::Fail, AdMode::Skip, AdMode::Offline};
constexpr double BannerRevenue = 0.0005;
constexpr double InterstitialRevenue = 0.01;
constexpr double VideoRevenue = 0.02;

const AdInfo HouseAd{.adNetwork = "house", .country = "ZZ"};
const AdError NoFill{.code = 1, .description = "No ad to load"};
const AdError CannotShow{.code = 2, .description = "The ad could not be shown"};

GameObject& SpawnOverScenes(const char* path) {
    GameObject& object = Instantiate(Assets::Load<Prefab>(path));
    object.KeepAcrossScenes();
    return object;
}

} // namespace

LocalAdNetwork::LocalAdNetwork(CallLog& calls, AdMode mode, std::uint64_t seed)
    : LocalService("Mediation", calls), _mode(mode), _random(seed) {}

// Switching to None also withdraws ads that are already loaded. The interstitial then waits for a
// new request, while the video goes back to loading until the mode allows one. Other modes leave
// the ready flags alone.
void LocalAdNetwork::SetMode(AdMode mode) {
    _mode = mode;
    if (mode != AdMode::None) {
        return;
    }
    if (std::exchange(_isInterstitialReady, false)) {
        Interstitial.OnLoadFailed.Raise(NoFill);
    }
    if (std::exchange(_isVideoReady, false)) {
        RewardedVideo.OnUnavailable.Raise();
        LoadVideo();
    }
}

// In Random mode each call draws again and advances the seeded sequence. Adding, removing or
// reordering calls therefore changes what a given seed replays.
AdMode LocalAdNetwork::Behaviour() {
    if (_mode != AdMode::Random) {
        return _mode;
    }
    return RandomModes[static_cast<std::size_t>(_random.Range(0, static_cast<int>(RandomModes.size())))];
}

void LocalAdNetwork::SetMetaData(const std::string& key, const std::string& value) {
    Record("SetMetaData", {{"key", key}, {"value", value}});
}

void LocalAdNetwork::Init(const std::string& appKey, const std::string& adUnit) {
    Record("Init", {{"appKey", Masked(appKey)}, {"adUnit", adUnit}});
    // Init can be called for several ad units, but completion is announced just once.
    if (!std::exchange(_hasStarted, true)) {
        After(Latency, [this] { OnInitializationCompleted.Raise(); });
    }
    if (adUnit == AdUnits::RewardedVideo) {
        LoadVideo();
    }
}

void LocalAdNetwork::LoadInterstitial() {
    Record("LoadInterstitial");
    // A request made during a load is dropped, so the load under way gives a single answer.
    if (std::exchange(_isInterstitialLoading, true)) {
        return;
    }
    After(LoadSeconds, [this] {
        // Cleared before the events, so that a handler can ask for the next load at once.
        _isInterstitialLoading = false;
        _isInterstitialReady = Behaviour() != AdMode::None;
        if (_isInterstitialReady) {
            Interstitial.OnReady.Raise(HouseAd);
        } else {
            Interstitial.OnLoadFailed.Raise(NoFill);
        }
    });
}

void LocalAdNetwork::ShowInterstitial() {
    Record("ShowInterstitial");
    // The flag is taken when the call is made, not when the timer fires. A second call within the
    // latency therefore finds nothing ready and ends in OnShowFailed.
    After(Latency, [this, wasReady = std::exchange(_isInterstitialReady, false)] {
        // A mode is drawn only if an ad was ready, so a call without one leaves the random
        // sequence untouched.
        if (wasReady && Behaviour() != AdMode::Fail) {
            PlayInterstitial();
        } else {
            Interstitial.OnShowFailed.Raise(CannotShow, HouseAd);
        }
    });
}

void LocalAdNetwork::PlayInterstitial() {
    const auto onClosed = [this](bool) { Interstitial.OnClosed.Raise(HouseAd); };
    // OpenCard raises OnOpened itself, so the game hears of the opening, then the impression, then
    // the successful show.
    OpenCard(AdUnits::Interstitial, Interstitial, onClosed);
    ReportImpression(AdUnits::Interstitial, InterstitialRevenue);
    Interstitial.OnShowSucceeded.Raise(HouseAd);
}

void LocalAdNetwork::LoadVideo() {
    After(LoadSeconds, [this] {
        _isVideoReady = Behaviour() != AdMode::None;
        if (_isVideoReady) {
            RewardedVideo.OnReady.Raise(HouseAd);
        } else {
            // Tries again after another LoadSeconds until an ad is there. In Random mode each try
            // draws a new mode.
            LoadVideo();
        }
    });
}

void LocalAdNetwork::ShowRewardedVideo() {
    Record("ShowRewardedVideo");
    After(Latency, [this, wasReady = std::exchange(_isVideoReady, false)] {
        if (wasReady) {
            // Raised before playing, because the loaded video is now used up, even if showing it
            // fails.
            RewardedVideo.OnUnavailable.Raise();
            PlayVideo();
        } else {
            RewardedVideo.OnShowFailed.Raise(CannotShow, HouseAd);
        }
    });
}

void LocalAdNetwork::PlayVideo() {
    // Drawn once and kept, so that the checks for Fail and Skip judge the same draw.
    const AdMode behaviour = Behaviour();
    if (behaviour == AdMode::Fail) {
        LoadVideo();
        RewardedVideo.OnShowFailed.Raise(CannotShow, HouseAd);
        return;
    }
    HouseAdCard& card = OpenCard(AdUnits::RewardedVideo, RewardedVideo, [this](bool isPaid) { EndVideo(isPaid); });
    if (behaviour == AdMode::Skip) {
        card.CutShort();
    }
    ReportImpression(AdUnits::RewardedVideo, VideoRevenue);
}

void LocalAdNetwork::EndVideo(bool isPaid) {
    LoadVideo();
    const auto pay = [this] { RewardedVideo.OnRewarded.Raise(HouseAd); };
    // Drawn for unpaid videos too, so the sequence does not depend on whether the player stayed to
    // the end. Outside Random the first test fails and nothing is drawn.
    const bool paysAfterClose = _mode == AdMode::Random && _random.Range(0, 2) == 0;
    if (isPaid && _mode == AdMode::Late) {
        After(LateRewardSeconds, pay);
    } else if (isPaid && paysAfterClose) {
        After(Latency, pay);
    } else if (isPaid) {
        // Paid at once, so the reward arrives before OnClosed below. The two delayed branches
        // deliver it after the close instead.
        pay();
    }
    RewardedVideo.OnClosed.Raise(HouseAd);
}

HouseAdCard& LocalAdNetwork::OpenCard(const char* adUnit, FullScreenAdEvents& events,
                                      std::function<void(bool)> onClosed) {
    auto& card = SpawnOverScenes(CardPath).RequireComponent<HouseAdCard>();
    // The counter is shared by interstitials and videos, so motifs alternate across both. The
    // string_view makes this a comparison of text rather than of pointers.
    card.Play(_cardsShown++, std::string_view(adUnit) == AdUnits::RewardedVideo);
    card.OnClosed.Add<Object>(this, [this, onClosed = std::move(onClosed)](bool wasFinished) {
        Application::SetSuspended(false);
        // The game hears of it once it runs again.
        After(0.0f, [onClosed, wasFinished] { onClosed(wasFinished); });
    });
    // Suspended before OnOpened is raised, so listeners already find the game stopped. The card's
    // close handler is what resumes it.
    Application::SetSuspended(true);
    events.OnOpened.Raise(HouseAd);
    return card;
}

void LocalAdNetwork::LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) {
    Record("LoadBanner", {{"size", EnumName(size)}, {"position", EnumName(position)}, {"placement", placement}});
    After(LoadSeconds, [this, position] {
        if (Behaviour() == AdMode::None) {
            Banner.OnLoadFailed.Raise(NoFill);
            return;
        }
        CreateBanner(position);
        Banner.OnLoaded.Raise(HouseAd);
        ReportImpression(AdUnits::Banner, BannerRevenue);
    });
}

void LocalAdNetwork::CreateBanner(BannerPosition position) {
    // One banner object serves repeated loads, and it keeps the position given by the first.
    if (_banner) {
        return;
    }
    _banner = SpawnOverScenes(BannerPath);
    if (position == BannerPosition::Top) {
        auto& strip = _banner->Child(0).RequireComponent<RectTransform>();
        // Anchored to the top centre and moved down by its own height: a strip 100 high sits at
        // -100. Other positions keep the prefab's layout.
        strip.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        strip.SetAnchoredPosition({0.0f, -strip.Height()});
    }
    // Applies a display or hide request that came before the banner existed.
    SetBannerDisplayed(_isBannerDisplayed);
}

void LocalAdNetwork::DisplayBanner() {
    Record("DisplayBanner");
    SetBannerDisplayed(true);
}

void LocalAdNetwork::HideBanner() {
    Record("HideBanner");
    SetBannerDisplayed(false);
}

void LocalAdNetwork::SetBannerDisplayed(bool isDisplayed) {
    // Remembered even without a banner, for CreateBanner to apply.
    _isBannerDisplayed = isDisplayed;
    if (_banner.IsAlive()) {
        _banner->SetActive(isDisplayed);
    }
}

void LocalAdNetwork::ReportImpression(const char* adUnit, double revenue) {
    OnImpressionData.Raise({adUnit, HouseAd.adNetwork, fmt::format("house_{}", adUnit), revenue});
}

} // namespace Device
