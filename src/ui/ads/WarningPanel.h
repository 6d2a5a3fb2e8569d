#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace UI {

class Timer;

/// Shows itself for a while, filling an image as the time passes.
class WarningPanel : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `time` is in seconds of game time. While it is running, this starts it again.
    void Enable(float time);

private:
    /// Called once the panel has hidden itself.
    virtual void Complete() = 0;

    void Unsubscribe();
    void OnProgressChanged_Handler(float progress);
    void OnCompleted_Handler();

    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Timer> _timer;
};

} // namespace UI
