#pragma once

#include "ui/tutorial/TutorialScreen.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace UI {

class RewardSlotsController;
class UIFinishMiniGame;
class UIProgressWidth;
class UIUpgradeView;

/// The HUD of a run. It also shows the tutorial's steps, and whatever the finishes put over the run.
class UIGamePlayPanel final : public TutorialScreen {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::GameObject& MoneyBarRoot() const { return *_moneyBarRoot; }
    void SetMoneyBarActive(bool isActive) { _moneyBarRoot->SetActive(isActive); }

    /// The rewards at the chest. The callback runs once the player has got one.
    void ShowSlots(Engine::Action onComplete);
    void HideSlots();

    /// The boss's mini-game. The callback runs once the snake has got its bonus.
    void ShowSecondFinishMiniGame(Engine::Action onCompleteCallback);

    /// The offer made when a pillar has stopped the snake. It stays until the player declines it.
    void ShowProjectileUpgrades(Engine::Action onNoThanksPressed);
    void HideProjectileUpgrades();

private:
    void OnShow() override;
    void OnHide() override;
    void Update() override;

    Engine::Ref<UIProgressWidth> _levelProgressBar;
    Engine::Ref<Engine::Text> _levelNumInfo;
    Engine::Ref<Engine::RectTransform> _projectileUpgradesRoot;
    Engine::Ref<Engine::Image> _faderImage;
    float _transparency = 0.0f;
    Engine::Ref<Engine::Button> _noThanksUpgradesButton;
    std::vector<Engine::Ref<UIUpgradeView>> _upgrades;
    Engine::Ref<RewardSlotsController> _slotsController;
    Engine::Ref<Engine::GameObject> _moneyBarRoot;
    Engine::Ref<UIFinishMiniGame> _miniGame;
    Engine::Ref<Engine::GameObject> _finishTrigger;
    float _maxLevelDistance = 0.0f;
};

} // namespace UI
