#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Device {

/// A full-screen house ad. It counts down in real time, for the game stands still behind it. An interstitial can be
/// closed once it has finished; a video can be left at any time.
class HouseAdCard final : public Engine::Component {
public:
    /// With whether the ad had finished.
    Engine::Event<bool> OnClosed;

    void Describe(Engine::Fields& fields) override;

    /// The card's motifs take turns by `number`.
    void Play(int number, bool isVideo);
    /// Has the card close by itself half way through.
    void CutShort() { _isCutShort = true; }
    bool IsFinished() const { return _elapsed >= _duration; }

private:
    void OnLoaded() override;

    void OnTick_Handler(float seconds);
    void Refresh();
    void G_Close();

    float _interstitialSeconds = 2.0f;
    float _videoSeconds = 4.0f;
    std::vector<Engine::Ref<Engine::GameObject>> _motifs;
    /// These sway, so that the card does not look frozen.
    std::vector<Engine::Ref<Engine::GameObject>> _swaying;
    Engine::Ref<Engine::GameObject> _countdown;
    Engine::Ref<Engine::Text> _countdownText;
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::GameObject> _closeButton;
    Engine::Ref<Engine::GameObject> _rewardPending;
    Engine::Ref<Engine::GameObject> _rewardEarned;

    float _duration = 0.0f;
    float _elapsed = 0.0f;
    bool _isVideo = false;
    bool _isCutShort = false;
};

} // namespace Device
