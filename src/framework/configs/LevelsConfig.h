#pragma once

#include "engine/assets/Asset.h"

#include <vector>

namespace Configs {

/// A list of level templates.
struct LevelsConfig final : Engine::Asset {
    std::vector<Engine::AssetReference> Levels;

    void Describe(Engine::Fields& fields) override;

    int Length() const { return static_cast<int>(Levels.size()); }
    /// Empty outside the list.
    Engine::AssetReference operator[](int index) const;
};

} // namespace Configs
