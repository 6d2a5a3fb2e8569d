/*
 * Fills the runner's menu from the current level, style and saved player data each time it is
 * shown, then keeps the upgrade rows and shop mark in step with the currency until it is hidden.
 * The level index decides which controls exist for the player and whether the arena button is
 * open. It also decides whether the arena is advertised, by a one-time hint or by a delayed popup.
 * Level indices count from 0 throughout; only the label adds 1.
 */
#include "ui/menu/UIMainMenuPanel.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/configs/GameConfig.h"
#include "framework/configs/StyleConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/LevelsMangerService.h"
#include "framework/loading/ResourcesService.h"
#include "framework/loading/StyleService.h"
#include "framework/screens/ScreenService.h"
#include "framework/startup/GameBootstrapper.h"
#include "framework/states/GameStateMachine.h"
#include "framework/states/GameplayState.h"
#include "ui/core/Labels.h"
#include "ui/core/UIPopupType.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/counters/UIGemsDataView.h"
#include "ui/hints/ScreenHints.h"
#include "ui/menu/UILevelPrrogressBarView.h"
#include "ui/menu/UIShopButton.h"
#include "ui/upgrades/UIUpgradeView.h"
#include "ui/widgets/NotificationMarkController.h"
#include "ui/widgets/SwapStateButton.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void UIMainMenuPanel::Describe(Fields& fields) {
    MainMenuPanelBase::Describe(fields);
    fields("levelNumInfo", _levelNumInfo)("levelStyleProgress", _levelStyleProgress);
    fields("currentStyleIcon", _currentStyleIcon)("nextStyleIcon", _nextStyleIcon);
    fields("lengthUpgradeView", _lengthUpgradeView)("inComeUpgradeView", _inComeUpgradeView);
    fields("shopButton", _shopButton)("bottomPanel", _bottomPanel);
    fields("switchToMetaButton", _switchToMetaButton)("metaNotification", _metaNotification);
    fields("firstLevelTutorialPoint", _firstLevelTutorialPoint)("originalTutorialPoint", _originalTutorialPoint);
    fields("tutorialAnchor", _tutorialAnchor)("enterMetaTutorial", _enterMetaTutorial);
}

void UIMainMenuPanel::G_StartLevel() {
    GameBootstrapper::Instance->GameStateMachine().EnterState<GameplayState>();
}

void UIMainMenuPanel::OnShow() {
    MainMenuPanelBase::OnShow();

    const Configs::GameConfig& config = Resolve<ResourcesService>().GameConfig();
    const int levelIndex = Resolve<LevelsMangerService>().CurrentLevelIndex();
    _levelNumInfo->SetText(Labels::Level(levelIndex + 1));
    for (UIUpgradeView* view : {_lengthUpgradeView.Get(), _inComeUpgradeView.Get()}) {
        view->Init();
        // Assigned rather than added, so showing the menu repeatedly leaves one handler on each
        // row.
        view->OnClick = [this] { RefreshUpgradesLogic(); };
    }
    ShowControls(levelIndex <= 0);
    _levelStyleProgress->RefreshBar();

    TinyPlayerData::OnCurrencyChanged.Add(this, &UIMainMenuPanel::OnPlayerCurrencyChanged);
    RefreshUpgradesLogic();
    RefreshStateSwitchToMetaButton(config, levelIndex);
    TryShowMenRegeneratedPopup(config, levelIndex);
    TryShowEnterMetaTutorial(config, levelIndex);

    const Configs::StyleConfig& style = Resolve<StyleService>().Style();
    _currentStyleIcon->SetSprite(style.Icon);
    _nextStyleIcon->SetSprite(style.NextIcon);

    UICoinDataView::Instance->Show();
    UIGemsDataView::Instance->Show();
}

void UIMainMenuPanel::OnHide() {
    MainMenuPanelBase::OnHide();
    // Pairs with the subscription in OnShow. Dispose also comes through here, so a disposed menu
    // stops listening too.
    TinyPlayerData::OnCurrencyChanged.Remove(this);
}

void UIMainMenuPanel::OnPlayerCurrencyChanged(int) {
    _shopButton->RefreshNotification();
    RefreshUpgradesLogic();
}

// If at least one row is affordable, that row sells for coins and an unaffordable one offers a
// video. If neither is, only one row offers a video and the other is inactive.
void UIMainMenuPanel::RefreshUpgradesLogic() {
    const std::array views{_lengthUpgradeView.Get(), _inComeUpgradeView.Get()};
    if (views[0]->HasMoney() || views[1]->HasMoney()) {
        for (UIUpgradeView* view : views) {
            view->HasMoney() ? view->SetCoinView() : view->SetRewardedView();
        }
        return;
    }
    // Every call that gets here swaps the rows: with _turn at 0 length gets the video and income
    // goes inactive, and the next call does the reverse. An extra refresh therefore changes what
    // the player is offered.
    views[_turn]->SetRewardedView();
    _turn = 1 - _turn;
    views[_turn]->SetInactive();
}

void UIMainMenuPanel::ShowControls(bool isFirstLevel) {
    _bottomPanel->SetActive(!isFirstLevel);
    _shopButton->Host().SetActive(!isFirstLevel);
    _switchToMetaButton->Host().SetActive(!isFirstLevel);
    if (!isFirstLevel) {
        _shopButton->RefreshNotification();
    }
    // The bottom panel is missing on the first level, so the tutorial takes its position from a
    // different point there.
    const RectTransform& point = isFirstLevel ? *_firstLevelTutorialPoint : *_originalTutorialPoint;
    _tutorialAnchor->SetAnchoredPosition(point.AnchoredPosition());
}

void UIMainMenuPanel::RefreshStateSwitchToMetaButton(const Configs::GameConfig& config, int levelIndex) {
    // An OpenMetaLevelIndex of 3 opens the arena at index 3, which the player sees as level 4.
    const bool isOpen = levelIndex >= config.OpenMetaLevelIndex;
    const bool hasRecovered = TinyPlayerData::GetPercentOfSpawnedEnemies() >= config.ExclamationMarkRecoveredPercent;
    _switchToMetaButton->SetState(isOpen);
    _metaNotification->SetState(isOpen, hasRecovered);
}

void UIMainMenuPanel::TryShowMenRegeneratedPopup(const Configs::GameConfig& config, int levelIndex) {
    // If the popup last showed at index 4 and the delay is 3 levels, indices 5 and 6 are turned
    // away and 7 qualifies, provided the enemies have fully recovered.
    const int levelsSincePopup = levelIndex - TinyPlayerData::LastLevelPopupShowed();
    if (TinyPlayerData::GetPercentOfSpawnedEnemies() < 1.0f ||
        levelsSincePopup < config.DelayMenRegeneratedPopupShowInLevels) {
        return;
    }
    const auto show = [this, levelIndex] {
        // A run started during the delay owns the screen now; the invitation waits for the next menu.
        ScreenService& screens = Resolve<ScreenService>();
        if (screens.CurrentPanel() != this) {
            return;
        }
        screens.ShowPopup(UIPopupType::MEN_REGENERATED);
        // Saved only when the popup really appears. Saving it when the call is scheduled would
        // make a skipped popup count as shown and postpone the next one.
        TinyPlayerData::SetLastLevelPopupShowed(levelIndex);
    };
    // Dropping the previous call keeps a quickly reopened menu from having two popups pending.
    _regeneratedPopupCall.Kill();
    _regeneratedPopupCall = Tweens::DelayedCall(this, config.DelayBeforePopupShow, show).SetUnscaled().SetLink(Host());
}

void UIMainMenuPanel::TryShowEnterMetaTutorial(const Configs::GameConfig& config, int levelIndex) {
    const bool isDue = levelIndex >= config.OpenMetaLevelIndex && !TinyPlayerData::IsEnterMetaTutorialShowed();
    // The usual tutorial gives way to the arena hint, so the two don't show together.
    _tutorialAnchor->Host().SetActive(!isDue);
    if (isDue) {
        _enterMetaTutorial->Show();
        // Marked as soon as it is shown, not when the player follows it, so the next menu brings
        // the usual tutorial back.
        TinyPlayerData::SetIsEnterMetaTutorialShowed(true);
    }
}

} // namespace UI
