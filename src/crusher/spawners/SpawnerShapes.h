#pragma once

#include "crusher/spawners/CrusherEnemySpawnBuilding.h"
#include "crusher/spawners/CrusherEnemySpawnZone.h"

namespace Crusher {

/// A container whose places are a grid that spans the BoxCollider on its object: rows along x, lines along z. A
/// single row or line runs through the middle.
template <class Container>
class BoxSpawner : public Container {
public:
    void Describe(Engine::Fields& fields) override;
    int MaxCount() const override { return _rowCount * _lineCount; }

private:
    std::vector<Engine::Vector3> LayOutPlaces() const override;

    int _rowCount = 0;
    int _lineCount = 0;
};

extern template class BoxSpawner<CrusherEnemySpawnBuilding>;
extern template class BoxSpawner<CrusherEnemySpawnZone>;

class CrusherEnemySpawnerBuildingBox final : public BoxSpawner<CrusherEnemySpawnBuilding> {};
class CrusherEnemySpawnZoneBox final : public BoxSpawner<CrusherEnemySpawnZone> {};

/// A building whose places lie on an arc of its SphereCollider, centred on the local back (-z) side.
class CrusherEnemySpawnerBuildingRound final : public CrusherEnemySpawnBuilding {
public:
    void Describe(Engine::Fields& fields) override;
    int MaxCount() const override { return _count; }

private:
    std::vector<Engine::Vector3> LayOutPlaces() const override;

    int _count = 0;
    /// The arc, in degrees.
    float _spawnAngle = 360.0f;
};

/// A zone whose places lie on evenly spaced rings, the outermost on its SphereCollider.
class CrusherEnemySpawnZoneRound final : public CrusherEnemySpawnZone {
public:
    void Describe(Engine::Fields& fields) override;
    int MaxCount() const override;

private:
    std::vector<Engine::Vector3> LayOutPlaces() const override;

    /// By ring, from the innermost.
    std::vector<int> _enemiesCount;
};

} // namespace Crusher
