/*
 * Settles an offer that is either paid by a rewarded video or declined. Open arms it and schedules
 * the decline button, while Take pays only through Close. Close clears _isOpen and returns its old
 * value, so the first caller gets true and later ones get false until the next Open.
 * AfterInterstitial does not look at that flag.
 */
#include "ui/results/VideoOffer.h"

#include "framework/configs/GameConfig.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "sdk/ads/AdsService.h"
#include "sdk/analytics/MetricsCustomEvents.h"
#include "ui/widgets/UIRewardeButtonView.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void VideoOffer::Open(UIRewardeButtonView& videoButton, GameObject& declineButton) {
    _isOpen = true;
    _videoButton = &videoButton;
    videoButton.RefreshState();

    declineButton.SetActive(false);
    // Drops the reveal of an earlier Open, which could show the button before the new delay is
    // over.
    _reveal.Kill();
    const auto delay = static_cast<float>(Resolve<ResourcesService>().GameConfig().AdsConfig.NoThanksDelay);
    _reveal = Tweens::DelayedCall(&declineButton, delay, [&declineButton] { declineButton.SetActive(true); });
    _reveal.SetUnscaled();
}

void VideoOffer::Take(const std::string& placement, Action onPaid) {
    AdsService& ads = Resolve<AdsService>();
    if (!_isOpen || !ads.IsCanShowRewarded()) {
        return;
    }
    // Close is asked again here because the offer may have been settled while the video ran.
    const auto pay = [this, onPaid] {
        if (Close()) {
            onPaid();
        }
    };
    TessivarSDK::MetricsCustomEvents::NotifyRewardedClick(placement);
    ads.ShowRewarded(placement, Guard(this, pay), Guard(this, [this] { _videoButton->RefreshState(); }));
}

bool VideoOffer::Close() {
    _reveal.Kill();
    return std::exchange(_isOpen, false);
}

void VideoOffer::AfterInterstitial(const std::string& placement, Action then) {
    AdsService& ads = Resolve<AdsService>();
    if (ads.IsCanShowInterstitial()) {
        ads.ShowInterstitial(placement, WarningPanelType::SplashScreen, Guard(this, std::move(then)), true);
    } else {
        then();
    }
}

} // namespace UI
