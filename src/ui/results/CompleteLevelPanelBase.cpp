/*
 * Runs the reward offer as a machine of three stages. OfferReward opens it in Choosing, G_Multiply
 * moves it to WatchingVideo, and an unpaid video brings it back; Claim closes it and hands the
 * amount to the derived PayOut. Taps and video events check the stage first, so those that come
 * after the close are ignored.
 */
#include "ui/results/CompleteLevelPanelBase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/configs/GameConfig.h"
#include "framework/configs/UpgradesConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "sdk/ads/AdsService.h"
#include "ui/core/Labels.h"
#include "ui/minigame/MultiplyMiniGame.h"
#include "ui/widgets/UIRewardeButtonView.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void CompleteLevelPanelBase::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("baseRewardIcon", _baseRewardIcon)("levelInfo", _levelInfo)("rewardEarned", _rewardEarned);
    fields("skipButton", _skipButton)("multiplyButton", _multiplyButton)("miniGame", _miniGame);
    fields.Action("G_Multiply", this, &CompleteLevelPanelBase::G_Multiply);
    fields.Action("G_NoThanks", this, &CompleteLevelPanelBase::G_NoThanks);
}

float CompleteLevelPanelBase::SkipButtonDelay() const {
    return static_cast<float>(Resolve<ResourcesService>().GameConfig().AdsConfig.NoThanksDelay);
}

int CompleteLevelPanelBase::IncomeReward() {
    const auto& levels = Resolve<ResourcesService>().UpgradesConfig().RewardUpgradesValues;
    // An income level beyond the table uses its last entry: with 5 entries, level 7 reads index 4.
    return levels.at(std::min<std::size_t>(TinyPlayerData::InComeLevel(), levels.size() - 1)).Reward;
}

void CompleteLevelPanelBase::OfferReward(int levelNumber, int reward) {
    _currentReward = reward;
    _stage = Stage::Choosing;

    SetSkipInteractable(true);
    _skipButton->SetActive(false);
    // A timer left from an earlier offer would reveal the button too soon, so it is killed before
    // the new one starts.
    _enableSkip.Kill();
    _enableSkip = Tweens::DelayedCall(this, SkipButtonDelay(), [this] { _skipButton->SetActive(true); });
    _multiplyButton->RefreshState();

    _levelInfo->SetText(Labels::Level(levelNumber));
    _rewardEarned->SetText(Labels::Reward(reward));
    _miniGame->StartGame(reward);
}

void CompleteLevelPanelBase::G_Multiply() {
    if (_stage != Stage::Choosing) {
        return;
    }
    _miniGame->StopGame();
    AdsService& ads = Resolve<AdsService>();
    if (!ads.IsCanShowRewarded()) {
        return;
    }
    _stage = Stage::WatchingVideo;
    // Blocks the plain reward while the video is pending, until the video ends or the game regains
    // focus.
    SetSkipInteractable(false);
    OnVideoRequested();
    ads.ShowRewarded(MultiplyPlacement, Guard(this, [this] { OnVideoEnded(true); }),
                     Guard(this, [this] { OnVideoEnded(false); }));
}

void CompleteLevelPanelBase::G_NoThanks() {
    // WatchingVideo is accepted too, because regaining focus enables the skip button during that
    // stage.
    if (_stage != Stage::Closed) {
        Claim(_currentReward, *_baseRewardIcon);
    }
}

// Should the ad network never say how a video ended, coming back to the game still leaves a way on.
void CompleteLevelPanelBase::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && _stage != Stage::Closed) {
        SetSkipInteractable(true);
    }
}

void CompleteLevelPanelBase::OnVideoEnded(bool isPaid) {
    // The player may have skipped while the video was pending. Without this test, a late paid
    // event would pay the offer a second time.
    if (_stage != Stage::WatchingVideo) {
        return;
    }
    if (isPaid) {
        // The multiplier is read now, from the game that G_Multiply stopped: a reward of 100 with
        // a value of 3 claims 300.
        Claim(Math::SaturatingMultiply(_currentReward, _miniGame->CurrentMultiplierValue()), _multiplyButton->Host());
    } else {
        // The reward is unchanged, so the player can ask for another video or take it as it
        // stands.
        _stage = Stage::Choosing;
        SetSkipInteractable(true);
        _multiplyButton->RefreshState();
    }
}

void CompleteLevelPanelBase::Claim(int amount, const GameObject& source) {
    // Closed before PayOut runs, so nothing that it sets off can claim the same offer again.
    _stage = Stage::Closed;
    _multiplyButton->Close();
    SetSkipInteractable(false);
    PayOut(amount, source.Position().XY());
}

void CompleteLevelPanelBase::SetSkipInteractable(bool isInteractable) {
    // Separate from SetActive, which the delay uses: the button may be visible and still refuse
    // taps.
    _skipButton->RequireComponent<Button>().SetInteractable(isInteractable);
}

} // namespace UI
