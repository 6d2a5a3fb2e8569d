#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Crusher {

class CrusherEnemySpawnBuilding;

/// The sign above a building: how much of its quota it has produced, and a fill that runs up to the next spawn.
class ProgressLabel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Bind(CrusherEnemySpawnBuilding& building);
    void SetState(int spawned, int max);
    /// The building has begun to wait `spawnDelay` seconds.
    void StartTimer(float spawnDelay);

private:
    void Update() override;

    /// "#rrggbb", by EnemyType.
    std::vector<std::string> _typeColors;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _text;

    Engine::Ref<CrusherEnemySpawnBuilding> _building;
    double _lastTimeSpawn = 0.0;
    float _spawnDelay = 0.0f;
};

} // namespace Crusher
