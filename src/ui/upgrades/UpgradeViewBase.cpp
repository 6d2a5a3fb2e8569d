/*
 * Switches an upgrade row between a currency button, a ready video button and a loading look.
 * SetRewardedView asks AdsService which video look applies; the loading look starts a coroutine
 * that enables the video button once a video is ready. The _waitVideo handle ties the looks
 * together: choosing the currency look or calling Init stops that wait.
 */
#include "ui/upgrades/UpgradeViewBase.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/hub/ServicesHubBase.h"
#include "sdk/ads/AdsService.h"

#include <fmt/core.h>

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void UpgradeViewBase::Describe(Fields& fields) {
    fields("fx", _fx)("notification", _notification)("lvlInfo", _lvlInfo)("upgradePrice", _upgradePrice);
    fields("videoIcon", _videoIcon)("loadingIcon", _loadingIcon);
    fields("coinsState", _coinsState)("rewardedState", _rewardedState);
    fields("imagesToDeactivate", _imagesToDeactivate)("objectsToHide", _objectsToHide);
}

void UpgradeViewBase::Init() {
    _waitVideo.Stop();
    StopFx();
    // Runs last because a derived row may choose its look here and start a new wait, which a later
    // Stop would cancel.
    OnInit();
}

void UpgradeViewBase::PlayFx() {
    if (_fx) {
        // Stopped first so that a quick second purchase starts the effect afresh.
        _fx->Stop();
        _fx->Play();
    }
}

void UpgradeViewBase::StopFx() {
    if (_fx) {
        _fx->Stop();
    }
}

void UpgradeViewBase::SetCoinView() {
    ShowCurrencyButton(true);
}

void UpgradeViewBase::SetInactive() {
    ShowCurrencyButton(false);
}

void UpgradeViewBase::SetRewardedView() {
    if (Resolve<AdsService>().IsCanShowRewarded()) {
        EnableRewardButton();
    } else {
        SetLoading();
    }
}

void UpgradeViewBase::EnableRewardButton() {
    ShowVideoButton(true);
}

void UpgradeViewBase::SetLoading() {
    ShowVideoButton(false);
    _coinsState->Host().SetActive(false);
    _coinsState->SetInteractable(false);
    // Repeated calls leave a single wait. An inactive row starts none, so its look must be chosen
    // again once it is active.
    _waitVideo.Stop();
    if (Host().IsActiveInHierarchy()) {
        _waitVideo = StartCoroutine(Coroutine_WaitVideo());
    }
}

void UpgradeViewBase::SetNotification(bool isShown) {
    _notification->SetActive(isShown);
}

void UpgradeViewBase::WriteLabels(int level, const std::string& price) {
    _lvlInfo->SetText(fmt::format("{}\n等级", level));
    _upgradePrice->SetText(price);
}

void UpgradeViewBase::ShowCurrencyButton(bool isLive) {
    // A video that arrives later must not put its button over this one.
    _waitVideo.Stop();
    SetNotification(isLive);
    _loadingIcon->SetActive(false);
    // The button is shown in both cases; isLive only decides whether it responds.
    _coinsState->Host().SetActive(true);
    _coinsState->SetInteractable(isLive);
    _rewardedState->SetInteractable(false);
    _rewardedState->Host().SetActive(false);
    SetActive(_imagesToDeactivate, isLive);
}

void UpgradeViewBase::ShowVideoButton(bool isReady) {
    if (_videoIcon) {
        _videoIcon->SetActive(isReady);
    }
    for (const auto& object : _objectsToHide) {
        object->SetActive(isReady);
    }
    SetNotification(isReady);
    _loadingIcon->SetActive(!isReady);
    // Shown even without a video, when it does not respond and the loading icon is on.
    _rewardedState->Host().SetActive(true);
    _rewardedState->SetInteractable(isReady);
}

Routine UpgradeViewBase::Coroutine_WaitVideo() {
    co_await WaitUntil([] { return Resolve<AdsService>().IsCanShowRewarded(); });
    EnableRewardButton();
}

} // namespace UI
