#pragma once

#include "ui/ads/WarningPanel.h"

namespace UI {

/// A full-screen picture with a progress bar.
class SplashPanel final : public WarningPanel {
public:
    /// Raised when the time is up, and then cleared.
    Engine::Event<> OnComplete;

private:
    void Complete() override;
};

} // namespace UI
