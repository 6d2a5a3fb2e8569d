#pragma once

#include "engine/scene/Component.h"

namespace Crusher {

class CrusherEnemySpawnBuilding;
class StickmanEnemy;

/// The root of one arena.
class CrusherArena final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Stops the stickmen's agents and the buildings' spawning.
    void Freeze();
    /// Undoes the last Freeze and rebuilds the navigation mesh.
    void Activate();

    /// Every spawn building and zone lies under it.
    Engine::Ref<Engine::GameObject> EnemyParent;

private:
    void SetFrozen(bool isFrozen);

    std::vector<Engine::Ref<StickmanEnemy>> _enemies;
    std::vector<Engine::Ref<CrusherEnemySpawnBuilding>> _buildings;
};

} // namespace Crusher
