/*
 * Shows tutorial hints that dim the screen and swing a label. ScreenHint holds the fade and the
 * swing; the other classes decide when to use them, and two of them also lift a button's canvas
 * over the dimmer. What the player has already done is kept as flags in TinyPlayerData, and the
 * back-to-core hint waits until the upgrades hint has been clicked away.
 */
#include "ui/hints/ScreenHints.h"

#include "crusher/screens/CrusherUIUpgradeView.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/input/IInputService.h"
#include "sdk/ads/AdsService.h"
#include "ui/core/SlidingPopup.h"
#include "ui/widgets/SwapStateButton.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

constexpr float SwingSeconds = 0.5f;
constexpr float BobHeight = Screen::Height / 14.0f;
constexpr float SwayWidth = Screen::Width / 10.0f;
constexpr float BackToCoreDelay = 1.0f;

/// Lifts a button above the dimmer, or puts it back among its neighbours.
void SetLifted(Canvas& canvas, bool isLifted) {
    canvas.SetOverrideSorting(isLifted);
    canvas.SetSortingOrder(isLifted ? 1 : 0);
}

} // namespace

void ScreenHint::Describe(Fields& fields) {
    fields("fadeBackground", _fadeBackground)("fadeOpacity", _fadeOpacity)("tutorialLabel", _tutorialLabel);
}

void ScreenHint::ShowHint(Vector2 swing) {
    // From the same place every time, wherever the last swing stopped.
    _startPosition = _startPosition.value_or(_tutorialLabel->AnchoredPosition());
    FadeInBackground(*_fadeBackground, _fadeOpacity, Host());
    _tutorialLabel->Host().SetActive(true);
    _tutorialLabel->SetAnchoredPosition(*_startPosition);
    // An earlier swing would go on moving the same label.
    _swing.Kill();
    _swing = Tweens::AnchorPos(*_tutorialLabel, *_startPosition + swing, SwingSeconds);
    // Half a second out and half a second back, without end, so HideHint has to kill it.
    _swing.SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo).SetLink(Host());
}

void ScreenHint::HideHint() {
    _swing.Kill();
    _tutorialLabel->Host().SetActive(false);
    _fadeBackground->Host().SetActive(false);
}

void UpgradesTutorialLabel::Describe(Fields& fields) {
    ScreenHint::Describe(fields);
    fields("crusherUpgradeButton", _crusherUpgradeButton)("upgradeLabels", _upgradeLabels);
    fields("upgradeButtonCanvas", _upgradeButtonCanvas);
}

void UpgradesTutorialLabel::OnEnable() {
    _crusherUpgradeButton->OnClick.Add(this, &UpgradesTutorialLabel::OnUpgradeClick_Handler);
    // Disabling leaves these flags alone, so a hint that was not clicked can return the next time
    // the object is enabled.
    SetShown(!TinyPlayerData::IsUpgradesTutorialShowed() && TinyPlayerData::CanShowUpgradesTutorial());
}

void UpgradesTutorialLabel::OnDisable() {
    _crusherUpgradeButton->OnClick.Remove(this);
    // Gives back the labels and the button's sorting, which the hint had changed.
    SetShown(false);
}

void UpgradesTutorialLabel::OnUpgradeClick_Handler() {
    TinyPlayerData::SetIsUpgradesTutorialShowed(true);
    TinyPlayerData::SetCanShowUpgradesTutorial(false);
    SetShown(false);
}

void UpgradesTutorialLabel::SetShown(bool isShown) {
    if (isShown) {
        ShowHint({0.0f, BobHeight});
    } else {
        HideHint();
    }
    for (const auto& label : _upgradeLabels) {
        label->SetActive(!isShown);
    }
    SetLifted(*_upgradeButtonCanvas, isShown);
}

void BackToCoreTutorial::Describe(Fields& fields) {
    ScreenHint::Describe(fields);
    fields("backToCoreButtonCanvas", _backToCoreButtonCanvas)("backToCoreButton", _backToCoreButton);
    fields("stateSwapper", _stateSwapper);
}

void BackToCoreTutorial::OnEnable() {
    HideHint();
    _backToCoreButton->OnClick.Add(this, &BackToCoreTutorial::BackToCoreButton_OnClick);
    TinyPlayerData::OnBonesCountChanged.Add(this, &BackToCoreTutorial::OnBonesCountChanged_Handler);
    _stateSwapper->SetState(true);
}

void BackToCoreTutorial::OnBonesCountChanged_Handler(int count) {
    // The hint needs a count of at least 2, the upgrades hint already done and no earlier click on
    // the back button.
    if (count > 1 && !TinyPlayerData::IsBackToCoreTutorialShowed() && TinyPlayerData::IsUpgradesTutorialShowed()) {
        Tweens::DelayedCall(this, BackToCoreDelay, [this] { Show(); }).SetLink(Host());
    }
}

void BackToCoreTutorial::BackToCoreButton_OnClick() {
    // A click counts even when the hint has not appeared, so later bone counts no longer schedule
    // it.
    TinyPlayerData::SetIsBackToCoreTutorialShowed(true);
    Hide();
}

void BackToCoreTutorial::Show() {
    _stateSwapper->SetState(true);
    ShowHint({0.0f, -BobHeight});
    SetLifted(*_backToCoreButtonCanvas, true);
    // Ads and input stay off until the button's click leads to Hide, which turns both on again.
    Resolve<AdsService>().Disable();
    Resolve<IInputService>().EnableInput(false);
}

void BackToCoreTutorial::Hide() {
    HideHint();
    SetLifted(*_backToCoreButtonCanvas, false);
    Resolve<AdsService>().Enable();
    Resolve<IInputService>().EnableInput(true);
    // Ends the tutorial for this object: it hears neither event again until OnEnable subscribes.
    TinyPlayerData::OnBonesCountChanged.Remove(this);
    _backToCoreButton->OnClick.Remove(this);
}

void EnterMetaTutorialLabel::Show() {
    // Sideways, by a tenth of the screen's width: a width of 1000 would give a swing of 100.
    ShowHint({SwayWidth, 0.0f});
}

} // namespace UI
