#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/ActiveImage.h"

namespace Engine {
class Animator;
class Button;
} // namespace Engine

namespace UI {

/// A button that leads to a rewarded video. It is dead and shows a loading look until a video is ready.
class UIRewardeButtonView : public Engine::Component {
public:
    using ActiveImage = UI::ActiveImage;

    void Describe(Engine::Fields& fields) override;

    /// Starts over waiting for a video. The button's object must be active.
    void RefreshState();
    void SetInteractable(bool isInteractable);
    /// Dead until the next RefreshState, even if a video turns up.
    void Close();

private:
    Engine::Routine Coroutine_WaitForVideo();
    void ShowReadiness(bool isReady);
    void Animate(bool isLive);

    Engine::Ref<Engine::Button> _rewardedButton;
    Engine::Ref<Engine::GameObject> _loadingState;
    Engine::Ref<Engine::GameObject> _videoIcon;
    Engine::Ref<Engine::Animator> _animator;
    std::vector<ActiveImage> _imagesToDeactivate;
};

} // namespace UI
