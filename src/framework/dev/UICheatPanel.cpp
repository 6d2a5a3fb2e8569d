/*
 * Offers two named actions: one grants coins and passes the new balance to the coin display, the
 * other ends the level being played.
 */
#include "framework/dev/UICheatPanel.h"

#include "engine/assets/Fields.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/LevelsMangerService.h"
#include "levels/level/LevelController.h"
#include "ui/counters/UICoinDataView.h"

namespace Infrastructure {

namespace {

constexpr int CheatCoins = 2500;

}

void UICheatPanel::Describe(Engine::Fields& fields) {
    fields.Action("G_GetMoney", this, &UICheatPanel::G_GetMoney);
    fields.Action("TriggerNextLevel", this, &UICheatPanel::TriggerNextLevel);
}

void UICheatPanel::G_GetMoney() {
    TinyPlayerData::AddCoins(CheatCoins);
    // The total is read after AddCoins, so the handler gets the balance with the grant already in
    // it.
    UI::UICoinDataView::Instance->OnCurrencyChanged_Handler(TinyPlayerData::Coins());
}

void UICheatPanel::TriggerNextLevel() {
    // Without a current level there is nothing to finish, and the action does nothing.
    if (LevelElements::LevelController* level = Resolve<LevelsMangerService>().CurrentLevelController()) {
        level->TriggerLevelFinished();
    }
}

} // namespace Infrastructure
