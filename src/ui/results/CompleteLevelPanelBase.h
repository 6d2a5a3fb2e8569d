#pragma once

#include "engine/tween/Tween.h"
#include "ui/core/UIPanel.h"

namespace Engine {
class Text;
}

namespace UI {

class MultiplyMiniGame;
class UIRewardeButtonView;

/// The choice after a won level: its reward as it stands, or multiplied for a video. Whatever taps, focus changes and
/// video events come, each offer is paid out once.
class CompleteLevelPanelBase : public UIPanel {
public:
    void Describe(Engine::Fields& fields) override;

    /// Seconds until the no-thanks button appears.
    float SkipButtonDelay() const;

    void G_Multiply();
    void G_NoThanks();

protected:
    static constexpr const char* MultiplyPlacement = "multiply_reward";

    /// The reward of a level at the player's income upgrade, before any multiplier.
    static int IncomeReward();

    /// Resets the buttons, writes the labels and starts the mini-game. For OnShow.
    void OfferReward(int levelNumber, int reward);
    MultiplyMiniGame& MiniGame() const { return *_miniGame; }

    /// Just before the video is asked for.
    virtual void OnVideoRequested() {}
    /// Credits `amount`, flies it from the screen position `start`, and moves on once it has landed.
    virtual void PayOut(int amount, Engine::Vector2 start) = 0;

private:
    enum class Stage { Closed, Choosing, WatchingVideo };

    void OnApplicationFocus(bool hasFocus) override;

    void OnVideoEnded(bool isPaid);
    void Claim(int amount, const Engine::GameObject& source);
    void SetSkipInteractable(bool isInteractable);

    Engine::Ref<Engine::GameObject> _baseRewardIcon;
    Engine::Ref<Engine::Text> _levelInfo;
    Engine::Ref<Engine::Text> _rewardEarned;
    Engine::Ref<Engine::GameObject> _skipButton;
    Engine::Ref<UIRewardeButtonView> _multiplyButton;
    Engine::Ref<MultiplyMiniGame> _miniGame;
    Engine::Tween _enableSkip;
    int _currentReward = 0;
    Stage _stage = Stage::Closed;
};

} // namespace UI
