#pragma once

#include "engine/assets/Asset.h"

#include <vector>

namespace Configs {

/// The styles, in the order in which the runner goes through them.
struct StylesCollection {
    std::vector<Engine::AssetReference> Styles;
    int LevelsToNextStyle = 6;
    Engine::AssetReference DebugStyle;

    void Describe(Engine::Fields& fields);

    /// Throws outside the list.
    const Engine::AssetReference& GetStyleConfig(int index) const;
};

} // namespace Configs
