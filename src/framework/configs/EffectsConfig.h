#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Prefab;
}

namespace Configs {

/// The templates of the visual effects, by the keys of Constants::Effects.
struct EffectsConfig final : Engine::Asset {
    struct Effect {
        std::shared_ptr<Engine::Prefab> effect;
        std::string key;

        void Describe(Engine::Fields& fields);
    };

    std::vector<Effect> VFXs;

    void Describe(Engine::Fields& fields) override;

    /// The first of this key, or null.
    std::shared_ptr<Engine::Prefab> operator[](std::string_view key) const;
};

} // namespace Configs
