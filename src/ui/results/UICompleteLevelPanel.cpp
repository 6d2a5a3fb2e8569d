/*
 * Shows a won level's results, with either a step toward the next gift or the worn skin on the
 * shared snake preview, and then pays the reward in two currencies. OnShow prepares the preview
 * and the mini-game's settings before it hands the reward to the base, whose Claim later calls
 * PayOut. When the coins have landed, the panel leads either to the prize panel or to the next
 * level.
 */
#include "ui/results/UICompleteLevelPanel.h"

#include "engine/animation/Animator.h"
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
#include "snake/view/SnakePreviewController.h"
#include "ui/core/Labels.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/counters/UIFxController.h"
#include "ui/counters/UIGemsDataView.h"
#include "ui/minigame/MultiplyMiniGame.h"
#include "ui/results/UIPrizeUnlockPanel.h"
#include "ui/store/ShopController.h"

using namespace Engine;
using namespace Infrastructure;
using Snake::SnakePreviewController;

namespace UI {

namespace {

constexpr float UnfinishedOutline = 0.02f;

} // namespace

void UICompleteLevelPanel::Describe(Fields& fields) {
    CompleteLevelPanelBase::Describe(fields);
    fields("crusherRewardIcon", _crusherRewardIcon)("gemsEarned", _gemsEarned);
    fields("prizeView", _prizeView)("giftPercents", _giftPercents)("prizePanel", _prizePanel);
}

void UICompleteLevelPanel::ShowTakePrizePanel() {
    _prizePanel->Show(*this);
}

void UICompleteLevelPanel::StartNextLevel() {
    GameBootstrapper::Instance->GameStateMachine().EnterState<LoadGameState>();
}

void UICompleteLevelPanel::OnShow() {
    UICoinDataView::Instance->Show();
    UIGemsDataView::Instance->Show();

    _prizePanel->Hide();
    // Off by default; AdvanceGift turns it on again when there is a gift to work toward.
    _prizeView->SetActive(false);
    SnakePreviewController::Instance->Host().SetActive(true);
    SnakePreviewController::Instance->SnakeAnimator().SetTrigger("CompleteScreen");
    if (ShopController::Instance->HasGifts()) {
        AdvanceGift();
    } else {
        ShowWornSkin();
    }

    const LevelsMangerService& levels = Resolve<LevelsMangerService>();
    // An income reward of 50 on a level with a multiplier of 2 offers 100, which the mini-game's
    // value may multiply again.
    const int reward = Math::SaturatingMultiply(IncomeReward(), levels.CurrentLevelController()->Multiplier());
    _gemsEarned->SetText(Labels::Reward(reward));
    // The settings must go in before OfferReward, because that call starts the mini-game.
    MiniGame().Construct(Resolve<ResourcesService>().GameConfig().MiniGamesConfig.CompleteScreenSettings);
    // The win has already advanced the index, which makes it the number of the level just played.
    OfferReward(levels.CurrentLevelIndex(), reward);
}

void UICompleteLevelPanel::OnHide() {
    if (SnakePreviewController::Instance) {
        SnakePreviewController::Instance->Host().SetActive(false);
    }
}

// Order matters here: the label and the preview first take the old progress, then the stored step
// count rises, and the preview animates to the new progress. Raising the count first would leave
// nothing to animate. Each call adds a step, so showing the panel is itself what counts the level.
void UICompleteLevelPanel::AdvanceGift() {
    ShopController& shop = *ShopController::Instance;
    SnakePreviewController& preview = *SnakePreviewController::Instance;
    ShowGiftProgress(shop.GetGiftProgress());
    preview.SetOutLineWidth(UnfinishedOutline);
    preview.InitValue(shop.GetGiftProgress());

    ShopController::SetGiftProgress(ShopController::GiftProgress() + 1);
    preview.SetSkinTexture(shop.GetCurrentGiftConfig().get());
    _prizeView->SetActive(true);
    const auto dropOutline = [&preview] { preview.SetOutLineWidth(0.0f); };
    // Readiness is asked after the count has risen, so it reflects this win. A finished gift loses
    // its outline through the completion callback, while an unfinished one passes an empty action
    // and keeps it.
    preview.SetValue(shop.GetGiftProgress(), shop.IsGiftReady() ? Action(dropOutline) : Action(),
                     [this](float progress) { ShowGiftProgress(progress); });
}

void UICompleteLevelPanel::ShowWornSkin() {
    SnakePreviewController& preview = *SnakePreviewController::Instance;
    // With no gift to work toward, the preview shows the selected skin at full value and without
    // an outline.
    preview.SetSkinTexture(
        ShopController::Instance->Find<ShopSkinItemConfig>(TinyPlayerData::SelectedSkinName()).get());
    preview.SetOutLineWidth(0.0f);
    preview.InitValue(1.0f);
}

void UICompleteLevelPanel::ShowGiftProgress(float progress) {
    // Progress is a fraction: 0.334 becomes 33.
    _giftPercents->SetText(Labels::Percent(Math::RoundToInt(progress * 100.0f)));
}

void UICompleteLevelPanel::OnVideoRequested() {
    TessivarSDK::MetricsCustomEvents::NotifyRewardedClick(MultiplyPlacement);
}

void UICompleteLevelPanel::PayOut(int amount, Vector2 start) {
    // Both balances are credited before any icon flies, so the payout does not depend on the
    // animation being completed.
    TinyPlayerData::AddCoins(amount);
    TinyPlayerData::AddCurrency(CurrencyType::CrusherCoins, amount);

    const auto moveOn = [this] {
        const ShopController& shop = *ShopController::Instance;
        // HasGifts is tested first, so that IsGiftReady is not asked when no gifts are left. Both
        // are read on landing, after AdvanceGift has counted this level.
        shop.HasGifts() && shop.IsGiftReady() ? ShowTakePrizePanel() : StartNextLevel();
    };
    UIFxController& fx = *UIFxController::Instance;
    fx.TransferToCounter(CurrencyType::Coins, start, Guard(this, moveOn));
    // This flight has no callback: only the coin flight moves on, which keeps the next step from
    // being started twice.
    fx.TransferToCounter(CurrencyType::CrusherCoins, _crusherRewardIcon->Position().XY(), {});
}

} // namespace UI
