#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Crusher {
class CrusherUIUpgradeView;
}

namespace Engine {
class Button;
class Canvas;
class Image;
class RectTransform;
} // namespace Engine

namespace UI {

class SwapStateButton;

/// A hint that dims the screen and points at a button with a swinging label.
class ScreenHint : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsShowing() const { return _swing.IsActive(); }

protected:
    /// The label swings back and forth by `swing` from where it stands.
    void ShowHint(Engine::Vector2 swing);
    void HideHint();

private:
    Engine::Ref<Engine::Image> _fadeBackground;
    float _fadeOpacity = 0.0f;
    Engine::Ref<Engine::RectTransform> _tutorialLabel;

    std::optional<Engine::Vector2> _startPosition;
    Engine::Tween _swing;
};

/// Inside the upgrades popup: points at one row until its button has been pressed.
class UpgradesTutorialLabel final : public ScreenHint {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpgradeClick_Handler();
    void SetShown(bool isShown);

    Engine::Ref<Crusher::CrusherUIUpgradeView> _crusherUpgradeButton;
    /// Make way for the hint.
    std::vector<Engine::Ref<Engine::GameObject>> _upgradeLabels;
    Engine::Ref<Engine::Canvas> _upgradeButtonCanvas;
};

/// Ends the arena's tutorial at the second sale by sending the player back to the runner. Steering and interstitials
/// are off while it shows.
class BackToCoreTutorial final : public ScreenHint {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Hide(); }
    void OnBonesCountChanged_Handler(int count);
    void BackToCoreButton_OnClick();
    void Show();
    void Hide();

    Engine::Ref<Engine::Canvas> _backToCoreButtonCanvas;
    Engine::Ref<Engine::Button> _backToCoreButton;
    Engine::Ref<SwapStateButton> _stateSwapper;
};

/// In the runner's menu: points at the way to the arena, until the menu is hidden.
class EnterMetaTutorialLabel final : public ScreenHint {
public:
    void Show();

private:
    void OnEnable() override { HideHint(); }
    void OnDisable() override { HideHint(); }
};

} // namespace UI
