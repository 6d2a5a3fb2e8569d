#pragma once

#include "crusher/spawners/EnemyContainer.h"

namespace Crusher {

/// An open area that produces nobody: it holds its start stickmen and those that full buildings send on.
class CrusherEnemySpawnZone : public EnemyContainer {
public:
    using EnemyContainer::SpawnEnemies;

    /// Fills every place.
    void SpawnEnemies() { SpawnEnemies(MaxCount()); }
};

} // namespace Crusher
