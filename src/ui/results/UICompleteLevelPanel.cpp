#include "ui/results/UICompleteLevelPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/configs/GameConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/LevelsMangerService.h"
#include "framework/loading/ResourcesService.h"
#include "framework/startup/GameBootstrapper.h"
#include "framework/states/GameStateMachine.h"
#include "framework/states/LoadGameState.h"
#include "levels/level/LevelController.h"
#include "sdk/analytics/MetricsCustomEvents.h"
#include "ui/core/Labels.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/counters/UIFxController.h"
#include "ui/counters/UIGemsDataView.h"
#include "ui/minigame/MultiplyMiniGame.h"
#include "ui/store/ShopController.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void UICompleteLevelPanel::Describe(Fields& fields) {
    CompleteLevelPanelBase::Describe(fields);
    fields("crusherRewardIcon", _crusherRewardIcon)("gemsEarned", _gemsEarned);
    fields("prizeView", _prizeView)("giftPercents", _giftPercents);
}

void UICompleteLevelPanel::StartNextLevel() {
    GameBootstrapper::Instance->GameStateMachine().EnterState<LoadGameState>();
}

void UICompleteLevelPanel::OnShow() {
    UICoinDataView::Instance->Show();
    UIGemsDataView::Instance->Show();

    _prizeView->SetActive(false);
    if (ShopController::Instance->HasGifts()) {
        AdvanceGift();
    }

    const LevelsMangerService& levels = Resolve<LevelsMangerService>();
    const int reward = Math::SaturatingMultiply(IncomeReward(), levels.CurrentLevelController()->Multiplier());
    _gemsEarned->SetText(Labels::Reward(reward));
    MiniGame().Construct(Resolve<ResourcesService>().GameConfig().MiniGamesConfig.CompleteScreenSettings);
    // The win has already advanced the index, which makes it the number of the level just played.
    OfferReward(levels.CurrentLevelIndex(), reward);
}

void UICompleteLevelPanel::AdvanceGift() {
    ShopController::SetGiftProgress(ShopController::GiftProgress() + 1);
    _prizeView->SetActive(true);
    ShowGiftProgress(ShopController::Instance->GetGiftProgress());
}

void UICompleteLevelPanel::ShowGiftProgress(float progress) {
    _giftPercents->SetText(Labels::Percent(Math::RoundToInt(progress * 100.0f)));
}

void UICompleteLevelPanel::OnVideoRequested() {
    TessivarSDK::MetricsCustomEvents::NotifyRewardedClick(MultiplyPlacement);
}

void UICompleteLevelPanel::PayOut(int amount, Vector2 start) {
    TinyPlayerData::AddCoins(amount);
    TinyPlayerData::AddCurrency(CurrencyType::CrusherCoins, amount);

    UIFxController& fx = *UIFxController::Instance;
    fx.TransferToCounter(CurrencyType::Coins, start, Guard(this, [this] { StartNextLevel(); }));
    fx.TransferToCounter(CurrencyType::CrusherCoins, _crusherRewardIcon->Position().XY(), {});
}

} // namespace UI
