#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Stands in for the banner until the first one has loaded or opened.
class CustomBannerScreen final : public Engine::Component {
private:
    void OnStart() override { StartCoroutine(Coroutine_Subscribe()); }

    Engine::Routine Coroutine_Subscribe();
};

} // namespace UI
