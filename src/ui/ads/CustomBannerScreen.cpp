/*
 * Waits one frame before subscribing to the ads service's banner event, then hides its object on
 * the first raise and unsubscribes, so later banners do nothing here.
 */
#include "ui/ads/CustomBannerScreen.h"

#include "framework/hub/ServicesHubBase.h"
#include "sdk/ads/AdsService.h"

namespace UI {

Engine::Routine CustomBannerScreen::Coroutine_Subscribe() {
    co_await Engine::NextFrame();
    Engine::Event<>& onBannerLoaded = Infrastructure::Resolve<Infrastructure::AdsService>().OnAdBannerLoaded;
    onBannerLoaded.Add(this, [this, &onBannerLoaded] {
        Host().SetActive(false);
        onBannerLoaded.Remove(this);
    });
}

} // namespace UI
