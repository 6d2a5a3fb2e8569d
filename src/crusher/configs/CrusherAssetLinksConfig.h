#pragma once

#include "engine/scene/Prefab.h"

namespace Configs {

class CrusherAssetLinksConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// The reward chest that a collapsed building leaves.
    Engine::PrefabPtr Chest;
};

} // namespace Configs
