#pragma once

#include "ui/core/UIPopup.h"

namespace Engine {
class Image;
}

namespace UI {

/// A popup whose root slides up from below the screen while a dimmer fades in behind it.
class SlidingPopup : public UIPopup {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnShow() override;
    void OnHide() override;
    /// Hides the button that declines, and shows it again after the configured delay. For OnShow.
    void RevealLater(Engine::GameObject& button);

private:
    Engine::Ref<Engine::Image> _fadeBackground;
    float _fadeOpacity = 0.0f;
};

/// Activates a dimmer and fades it from clear to `opacity`, for as long as `link` stays active.
void FadeInBackground(Engine::Image& background, float opacity, Engine::GameObject& link);

} // namespace UI
