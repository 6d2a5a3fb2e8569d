#pragma once

#include "ui/core/ScreenBase.h"

namespace UI {

/// Covers the game, and takes its presses, from the request of a full-screen ad until that is over.
class AdLoadingScreen final : public ScreenBase {
public:
    void Init(Engine::Object*) override {}
    void Dispose() override { Hide(); }

    void Show() {
        Host().SetSiblingIndex(0);
        Host().SetActive(true);
    }
    void Hide() { Host().SetActive(false); }
};

} // namespace UI
