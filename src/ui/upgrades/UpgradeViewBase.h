#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/ActiveImage.h"

namespace Engine {
class Button;
class ParticleSystem;
class Text;
} // namespace Engine

namespace UI {

/// The looks of an upgrade row in either mode: paid for with currency, paid for with a video, or waiting for a video.
/// What the row sells is the derived class's affair.
class UpgradeViewBase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// For the owner, when it is shown. Ends the wait for a video, so choose the look afterwards.
    void Init();
    virtual bool IsFullyUpgraded() const { return false; }
    virtual bool HasMoney() const { return true; }

    void PlayFx();
    virtual void SetCoinView();
    /// The video button when a video is ready, and until then the loading look.
    void SetRewardedView();
    /// Leaves the currency button as it is.
    void EnableRewardButton();
    void SetLoading();
    /// A dead currency button.
    void SetInactive();

protected:
    virtual void OnInit() {}
    virtual void SetNotification(bool isShown);
    void WriteLabels(int level, const std::string& price);

    Engine::Button& CoinsState() const { return *_coinsState; }
    Engine::Button& RewardedState() const { return *_rewardedState; }

private:
    void OnCreate() final { StopFx(); }
    void StopFx();
    void ShowCurrencyButton(bool isLive);
    void ShowVideoButton(bool isReady);
    Engine::Routine Coroutine_WaitVideo();

    /// Played for every level bought; may be null.
    Engine::Ref<Engine::ParticleSystem> _fx;
    Engine::Ref<Engine::GameObject> _notification;
    Engine::Ref<Engine::Text> _lvlInfo;
    Engine::Ref<Engine::Text> _upgradePrice;
    /// May be null.
    Engine::Ref<Engine::GameObject> _videoIcon;
    Engine::Ref<Engine::GameObject> _loadingIcon;
    Engine::Ref<Engine::Button> _coinsState;
    Engine::Ref<Engine::Button> _rewardedState;
    std::vector<ActiveImage> _imagesToDeactivate;
    /// Hidden while no video is ready.
    std::vector<Engine::Ref<Engine::GameObject>> _objectsToHide;

    Engine::RoutineHandle _waitVideo;
};

} // namespace UI
