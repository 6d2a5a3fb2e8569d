#pragma once

#include "engine/tween/Tween.h"
#include "ui/menu/MainMenuPanelBase.h"

namespace Configs {
struct GameConfig;
}

namespace Engine {
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace UI {

class EnterMetaTutorialLabel;
class NotificationMarkController;
class SwapStateButton;
class UILevelPrrogressBarView;
class UIShopButton;
class UIUpgradeView;

/// The runner's menu: the level and its place in the style, the upgrades, and the ways to the shop and the arena.
class UIMainMenuPanel final : public MainMenuPanelBase {
public:
    void Describe(Engine::Fields& fields) override;

    void Dispose() override { OnHide(); }
    void G_StartLevel() override;

private:
    void OnShow() override;
    void OnHide() override;

    void OnPlayerCurrencyChanged(int coins);
    void ShowControls(bool isFirstLevel);
    void RefreshUpgradesLogic();
    void RefreshStateSwitchToMetaButton(const Configs::GameConfig& config, int levelIndex);
    void TryShowMenRegeneratedPopup(const Configs::GameConfig& config, int levelIndex);
    void TryShowEnterMetaTutorial(const Configs::GameConfig& config, int levelIndex);

    Engine::Ref<Engine::Image> _currentStyleIcon;
    Engine::Ref<Engine::Image> _nextStyleIcon;
    Engine::Ref<UIUpgradeView> _lengthUpgradeView;
    Engine::Ref<UIUpgradeView> _inComeUpgradeView;
    Engine::Ref<UIShopButton> _shopButton;
    Engine::Ref<Engine::GameObject> _bottomPanel;
    Engine::Ref<SwapStateButton> _switchToMetaButton;
    Engine::Ref<NotificationMarkController> _metaNotification;
    Engine::Ref<EnterMetaTutorialLabel> _enterMetaTutorial;
    Engine::Ref<Engine::Text> _levelNumInfo;
    Engine::Ref<UILevelPrrogressBarView> _levelStyleProgress;
    Engine::Ref<Engine::RectTransform> _firstLevelTutorialPoint;
    Engine::Ref<Engine::RectTransform> _originalTutorialPoint;
    Engine::Ref<Engine::RectTransform> _tutorialAnchor;
    /// The invitation back to the arena, while it waits for its delay. A menu shown again waits anew.
    Engine::Tween _regeneratedPopupCall;
    /// Which row offers a video while neither can be afforded: 0 for length, 1 for income.
    int _turn = 0;
};

} // namespace UI
