/*
 * Asks the screen service for its current panel and casts it, which gives null when that panel is
 * of another type.
 */
#include "levels/finish/GameplayPanelAccess.h"

#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"

using namespace Infrastructure;

namespace LevelElements {

UI::UIGamePlayPanel* CurrentGameplayPanel() {
    return dynamic_cast<UI::UIGamePlayPanel*>(Resolve<ScreenService>().CurrentPanel());
}

UI::UIGamePlayPanel* ShowGameplayPanel() {
    Resolve<ScreenService>().ShowPanelByType(UI::UIPanelType::GAMEPLAY_PANEL, true);
    return CurrentGameplayPanel();
}

} // namespace LevelElements
