/*
 * Waits in a coroutine for a rewarded video and turns the button live when one can be shown.
 * RefreshState starts the wait, ShowReadiness switches all the looks together, and Close ends the
 * wait. The coroutine finishes at the first ready video, so a video lost afterwards is not noticed
 * until the next RefreshState.
 */
#include "ui/widgets/UIRewardeButtonView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "framework/hub/ServicesHubBase.h"
#include "sdk/ads/AdsService.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void UIRewardeButtonView::Describe(Fields& fields) {
    fields("rewardedButton", _rewardedButton)("loadingState", _loadingState)("videoIcon", _videoIcon);
    fields("animator", _animator)("imagesToDeactivate", _imagesToDeactivate);
}

void UIRewardeButtonView::RefreshState() {
    if (!_animator) {
        _animator = Host().GetComponent<Animator>();
    }
    // Two waits at once would both write the same looks.
    StopAllCoroutines();
    StartCoroutine(Coroutine_WaitForVideo());
}

void UIRewardeButtonView::SetInteractable(bool isInteractable) {
    _rewardedButton->SetInteractable(isInteractable);
    SetActive(_imagesToDeactivate, isInteractable);
}

void UIRewardeButtonView::Close() {
    // The wait has to end first, or a video arriving later would make the button live again.
    StopAllCoroutines();
    // The loading look and the video icon stay as they were.
    SetInteractable(false);
    Animate(false);
}

Routine UIRewardeButtonView::Coroutine_WaitForVideo() {
    Host().SetLocalScale(Vector3::One);
    ShowReadiness(false);
    while (!Resolve<AdsService>().IsCanShowRewarded()) {
        co_await NextFrame();
    }
    ShowReadiness(true);
}

void UIRewardeButtonView::ShowReadiness(bool isReady) {
    SetInteractable(isReady);
    _loadingState->SetActive(!isReady);
    if (_videoIcon) {
        _videoIcon->SetActive(isReady);
    }
    Animate(isReady);
}

void UIRewardeButtonView::Animate(bool isLive) {
    if (_animator) {
        // Both can be set within one frame, and only the later one may count.
        _animator->ResetTrigger(isLive ? "idle" : "active");
        _animator->SetTrigger(isLive ? "active" : "idle");
    }
}

} // namespace UI
