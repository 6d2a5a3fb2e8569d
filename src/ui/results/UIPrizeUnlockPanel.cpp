/*
 * Runs the offer of a gift skin over the complete panel. Show opens a VideoOffer on the two
 * buttons, and each button action settles it: G_TakeGift after a paid video, G_Skip past an
 * interstitial when one is ready. Both then hide the block and start the next level through the
 * panel that Show stored, so Show has to come before either of them.
 */
#include "ui/results/UIPrizeUnlockPanel.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "snake/view/SnakePreviewController.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/counters/UIGemsDataView.h"
#include "ui/results/UICompleteLevelPanel.h"
#include "ui/store/ShopController.h"
#include "ui/widgets/UIRewardeButtonView.h"

using namespace Engine;
using Snake::SnakePreviewController;

namespace UI {

void UIPrizeUnlockPanel::Describe(Fields& fields) {
    fields("skipButton", _skipButton)("root", _root)("getRewardButton", _getRewardButton);
    fields.Action("G_TakeGift", this, &UIPrizeUnlockPanel::G_TakeGift);
    fields.Action("G_Skip", this, &UIPrizeUnlockPanel::G_Skip);
}

void UIPrizeUnlockPanel::Show(UICompleteLevelPanel& parentPanel) {
    SnakePreviewController::Instance->SnakeAnimator().SetTrigger("GiftReadyScreen");
    UICoinDataView::Instance->Hide();
    UIGemsDataView::Instance->Hide();
    _parentPanel = &parentPanel;
    _root->SetActive(true);
    _offer.Open(*_getRewardButton, *_skipButton);
}

void UIPrizeUnlockPanel::Hide() {
    // Also stops the delayed reveal, which could otherwise switch the skip button back on after
    // the next line.
    _offer.Close();
    _skipButton->SetActive(false);
    _root->SetActive(false);
    SnakePreviewController::Instance->Host().SetActive(false);
}

void UIPrizeUnlockPanel::G_TakeGift() {
    _offer.Take("take_prize", [this] {
        ShopController::Instance->TakeGift();
        Hide();
        _parentPanel->StartNextLevel();
    });
}

void UIPrizeUnlockPanel::G_Skip() {
    // False when the offer is already settled, so a second tap does not start the next level
    // twice.
    if (!_offer.Close()) {
        return;
    }
    _offer.AfterInterstitial("skip_prize_skin", [this] {
        ShopController::Instance->SkipGif();
        _parentPanel->StartNextLevel();
        Hide();
    });
}

} // namespace UI
