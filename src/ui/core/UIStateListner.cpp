/*
 * Maps the events of the gameplay, main menu and result states to panels of the screen service.
 * The listener subscribes when it is enabled and unsubscribes when it is disabled, so a disabled
 * one changes no panels. Both result handlers close the current panel before they ask for the
 * next.
 */
#include "ui/core/UIStateListner.h"

#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"
#include "framework/states/GameplayState.h"
#include "framework/states/MainMenuState.h"
#include "framework/states/ResultState.h"
#include "ui/store/ShopController.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void UIStateListnerBase::ShowPanel(UIPanelType type, bool shouldHideCurrent) {
    Resolve<ScreenService>().ShowPanelByType(type, shouldHideCurrent);
}

void UIStateListnerBase::OnGameplayEntered_Handler() {
    ShowPanel(UIPanelType::GAMEPLAY_PANEL);
}

void UIStateListnerBase::OnPlayerLost_Handler() {
    Resolve<ScreenService>().HideCurrentPanel();
    ShowPanel(UIPanelType::LEVEL_FAILED_PANEL);
}

void UIStateListner::OnEnable() {
    GameplayState::OnStateEnter.Add(this, &UIStateListner::OnGameplayEntered_Handler);
    MainMenuState::OnEnterState.Add(this, &UIStateListner::OnMainMenuEntered_Handler);
    ResultState::OnPlayerLost.Add(this, &UIStateListner::OnPlayerLost_Handler);
    ResultState::OnPlayerWin.Add(this, &UIStateListner::OnPlayerWin_Handler);
}

void UIStateListner::OnDisable() {
    GameplayState::OnStateEnter.Remove(this);
    MainMenuState::OnEnterState.Remove(this);
    ResultState::OnPlayerLost.Remove(this);
    ResultState::OnPlayerWin.Remove(this);
}

void UIStateListner::OnMainMenuEntered_Handler() {
    ShowPanel(UIPanelType::MAIN_MENU_PANEL);
}

void UIStateListner::OnPlayerWin_Handler() {
    Resolve<ScreenService>().HideCurrentPanel();

    const bool hadHat = ShopController::IsHaveHatOnLevel();
    // PickedHatItem is asked only when the level had a hat. If it says no, the hat's config is
    // skipped and the level-complete panel follows, as it does without a hat.
    const bool isOfferNeeded = hadHat && ShopController::PickedHatItem();
    if (hadHat && !isOfferNeeded) {
        ShopController::Instance->SkipActualHatConfig();
    }
    // Cleared only after hadHat has read it, so this win's hat does not count for the next level.
    ShopController::SetIsHaveHatOnLevel(false);
    ShowPanel(isOfferNeeded ? UIPanelType::HATS_PROMO : UIPanelType::LEVEL_COMPLETE_PANEL);
}

} // namespace UI
