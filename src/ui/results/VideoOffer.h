#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace UI {

class UIRewardeButtonView;

/// The two buttons of an offer that is taken for a video or declined, past an interstitial. It is settled only once.
class VideoOffer final : public Engine::Object {
public:
    /// Makes the video button wait for a video, and shows the other button after the configured delay.
    void Open(UIRewardeButtonView& videoButton, Engine::GameObject& declineButton);
    /// `onPaid` runs if the video pays. Otherwise the offer stays open.
    void Take(const std::string& placement, Engine::Action onPaid);
    /// Settles the offer; false if it was settled already.
    bool Close();
    /// Runs `then` after an interstitial, or at once when there is none to show.
    void AfterInterstitial(const std::string& placement, Engine::Action then);

private:
    Engine::Ref<UIRewardeButtonView> _videoButton;
    Engine::Tween _reveal;
    bool _isOpen = false;
};

} // namespace UI
