#pragma once

#include "engine/scene/Prefab.h"

#include <stdexcept>
#include <vector>

namespace Configs {

/// The templates of the screens that are made on demand.
struct ScreensConfig final : Engine::Asset {
    std::vector<Engine::PrefabPtr> Screens;

    void Describe(Engine::Fields& fields) override;

    /// The first whose root carries a `TScreenType`. Throws when there is none.
    template <class TScreenType>
    const Engine::PrefabPtr& GetScreenByType() const {
        for (const Engine::PrefabPtr& screen : Screens) {
            if (screen && screen->Has<TScreenType>()) {
                return screen;
            }
        }
        throw std::invalid_argument("There is no screen with TScreenType");
    }
};

} // namespace Configs
