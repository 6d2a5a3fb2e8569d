#pragma once

#include "crusher/enemies/EnemyType.h"
#include "engine/scene/Prefab.h"

namespace Configs {

class CrusherEnemiesConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Null when the list has no template for this type.
    Engine::PrefabPtr GetEnemy(Crusher::EnemyType type) const;

    /// The stickman templates, by EnemyType.
    std::vector<Engine::PrefabPtr> Enemies;
};

} // namespace Configs
