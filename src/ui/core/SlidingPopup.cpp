/*
 * Adds the entrance to a popup: OnShow slides the root up and fades the dimmer in, while OnHide
 * switches the dimmer off at once. Panels can use the same fade through FadeInBackground.
 */
#include "ui/core/SlidingPopup.h"

#include "engine/assets/Fields.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/configs/GameConfig.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"

using namespace Engine;

namespace UI {

namespace {

constexpr float SlideSeconds = 0.3f;
constexpr float FadeSeconds = 0.3f;

} // namespace

void SlidingPopup::Describe(Fields& fields) {
    UIPopup::Describe(fields);
    fields("fadeBackground", _fadeBackground)("fadeOpacity", _fadeOpacity);
}

void SlidingPopup::OnShow() {
    // The popup's own object never moves, so a slide that was cut short cannot shift the next one.
    const float restY = Host().LocalPosition().y;
    // With a rest height of 0 and a screen height of 1920, the root starts at -1920 and ends at 0.
    Tweens::AnchorPosY(Root().RequireComponent<RectTransform>(), restY, SlideSeconds)
        .From(restY - Screen::Height)
        .SetEase(Ease::OutSine)
        .SetLink(Host());
    FadeInBackground(*_fadeBackground, _fadeOpacity, Root());
}

void SlidingPopup::OnHide() {
    _fadeBackground->Host().SetActive(false);
}

void SlidingPopup::RevealLater(GameObject& button) {
    button.SetActive(false);
    const float delay =
        Infrastructure::Resolve<Infrastructure::ResourcesService>().GameConfig().AdsConfig.PopupNoThanks;
    // Unscaled, so the button still appears while game time is stopped. The link to the root ties
    // the wait to this showing of the popup.
    Tweens::DelayedCall(&button, delay, [&button] { button.SetActive(true); }).SetUnscaled().SetLink(Root());
}

void FadeInBackground(Image& background, float opacity, GameObject& link) {
    background.Host().SetActive(true);
    // Starts from clear each time, whatever opacity the last fade left.
    Tweens::Fade(background, opacity, FadeSeconds).From(0.0f).SetEase(Ease::InSine).SetLink(link);
}

} // namespace UI
