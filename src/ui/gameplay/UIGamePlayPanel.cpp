/*
 * Runs the level HUD: on show it measures the distance from the player to the finish trigger, and
 * each frame it turns what is left of that into progress. Once the player is level with the
 * finish, the bar and the level number go away. The reward slots, the mini-game and the upgrade
 * offer open over the panel on request, each with a callback. Slots are closed both when the panel
 * shows and when it hides.
 */
#include "ui/gameplay/UIGamePlayPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/configs/GameConfig.h"
#include "framework/gameplay/PlayerService.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/input/IInputService.h"
#include "framework/loading/LevelsMangerService.h"
#include "framework/loading/ResourcesService.h"
#include "levels/level/LevelController.h"
#include "snake/player/SnakePlayer.h"
#include "ui/core/Labels.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/counters/UIGemsDataView.h"
#include "ui/gameplay/UIProgressWidth.h"
#include "ui/minigame/UIFinishMiniGame.h"
#include "ui/rewards/RewardSlotsController.h"
#include "ui/upgrades/UIUpgradeView.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

constexpr Vector2 OfferStartPosition{0.0f, -1500.0f};
constexpr float OfferSlideSeconds = 0.3f;
constexpr float OfferFadeSeconds = 0.1f;

} // namespace

void UIGamePlayPanel::Describe(Fields& fields) {
    TutorialScreen::Describe(fields);
    fields("levelProgressBar", _levelProgressBar)("levelNumInfo", _levelNumInfo);
    fields("projectileUpgradesRoot", _projectileUpgradesRoot)("noThanksUpgradesButton", _noThanksUpgradesButton);
    fields("faderImage", _faderImage)("transparency", _transparency);
    fields("moneyBarRoot", _moneyBarRoot)("miniGame", _miniGame);
    fields("upgrades", _upgrades)("slotsController", _slotsController);
}

void UIGamePlayPanel::OnShow() {
    UICoinDataView::Instance->Hide();
    UIGemsDataView::Instance->Hide();
    TutorialScreen::OnShow();

    const LevelsMangerService& levels = Resolve<LevelsMangerService>();
    _levelProgressBar->Init(0.0f);
    // Update switches the label off at the finish, so each show has to switch it on again. The bar
    // itself comes back in Update.
    _levelNumInfo->Host().SetActive(true);
    // The index counts from 0: index 4 reads as level 5.
    _levelNumInfo->SetText(Labels::Level(levels.CurrentLevelIndex() + 1));

    _finishTrigger = levels.CurrentLevelController()->FinishTrigger();
    // The whole way, as a straight line from where the player stands now. The level and the player
    // must already exist here.
    _maxLevelDistance = Distance(_finishTrigger->Position(), Resolve<PlayerService>().Player()->Host().Position());
    HideSlots();
}

void UIGamePlayPanel::OnHide() {
    HideSlots();
    Resolve<IInputService>().ReleaseInput();
}

void UIGamePlayPanel::Update() {
    if (!IsVisible() || !_finishTrigger) {
        return;
    }
    const Snake::SnakePlayer* player = Resolve<PlayerService>().Player();
    if (!player) {
        return;
    }

    const Vector3 position = player->Host().Position();
    const Vector3 finish = _finishTrigger->Position();
    GameObject& bar = _levelProgressBar->Host();
    // Distance alone would grow again beyond the finish, so z decides which side of it the player
    // is on.
    if (position.z < finish.z) {
        bar.SetActive(true);
        // With 200 to go at the start and 50 left now, (50 - 200) / (0 - 200) gives 0.75.
        _levelProgressBar->SetValue(Math::InverseLerp(_maxLevelDistance, 0.0f, Distance(finish, position)));
    } else if (bar.IsActiveInHierarchy()) {
        _levelNumInfo->Host().SetActive(false);
        bar.SetActive(false);
    }
}

void UIGamePlayPanel::ShowSlots(Action onComplete) {
    const ResourcesService& resources = Resolve<ResourcesService>();
    _slotsController->Initialize(resources.FinishChestRewards(), resources.FinishSlotsConfig(), std::move(onComplete));
    _slotsController->Show();
}

void UIGamePlayPanel::HideSlots() {
    if (_slotsController) {
        _slotsController->Hide();
    }
}

void UIGamePlayPanel::ShowSecondFinishMiniGame(Action onCompleteCallback) {
    // The mini-game gets its services and then its callback before it is switched on.
    _miniGame->Construct(Resolve<PlayerService>(), Resolve<ResourcesService>());
    _miniGame->Initialize(std::move(onCompleteCallback));
    _miniGame->Host().SetActive(true);
}

void UIGamePlayPanel::ShowProjectileUpgrades(Action onNoThanksPressed) {
    GameObject& root = _projectileUpgradesRoot->Host();
    root.SetActive(true);
    // Only an active row can wait for a video.
    for (const auto& view : _upgrades) {
        view->Init();
    }
    Tweens::AnchorPos(*_projectileUpgradesRoot, _projectileUpgradesRoot->Pivot(), OfferSlideSeconds)
        .From(OfferStartPosition)
        .SetLink(root);
    _faderImage->Host().SetActive(true);
    Tweens::Fade(*_faderImage, _transparency, OfferFadeSeconds).From(0.0f).SetLink(root);

    _noThanksUpgradesButton->OnClick.Add(this, [this, onNoThanksPressed] {
        HideProjectileUpgrades();
        _faderImage->Host().SetActive(false);
        if (onNoThanksPressed) {
            onNoThanksPressed();
        }
    });

    // Declining becomes possible only after the configured delay, which runs on unscaled time and
    // so goes on even at a time scale of zero.
    _noThanksUpgradesButton->Host().SetActive(false);
    const float delay = Resolve<ResourcesService>().GameConfig().AdsConfig.PopupNoThanks;
    Tweens::DelayedCall(this, delay, [this] { _noThanksUpgradesButton->Host().SetActive(true); })
        .SetUnscaled()
        .SetLink(Host());
}

void UIGamePlayPanel::HideProjectileUpgrades() {
    // Each offer adds a listener, so the old one must go, or the next decline would run its
    // callback too.
    _noThanksUpgradesButton->OnClick.Clear();
    _projectileUpgradesRoot->Host().SetActive(false);
}

} // namespace UI
