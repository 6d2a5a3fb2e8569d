#pragma once

#include "ui/ads/WarningPanel.h"

namespace UI {

/// A small countdown over the game.
class TimerPanel final : public WarningPanel {
public:
    /// Replaces the callback, which runs once when the time is up.
    void OnComplete(Engine::Action callback) { _onCompleteCallback = std::move(callback); }

private:
    void Complete() override {
        if (const Engine::Action callback = std::exchange(_onCompleteCallback, nullptr)) {
            callback();
        }
    }

    Engine::Action _onCompleteCallback;
};

} // namespace UI
