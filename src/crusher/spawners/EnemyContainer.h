#pragma once

#include "crusher/enemies/EnemyType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Infrastructure {
class ResourcesService;
}

namespace Snake {
class CrusherSnakePlayer;
}

namespace Crusher {

class CrusherLevelController;
class StickmanEnemy;

struct SpawnPlace {
    /// In the world.
    Engine::Vector3 Position;
    bool Busy = false;
};

/// A building or a zone: a fixed set of standing places for stickmen of one type.
class EnemyContainer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The number of places.
    virtual int MaxCount() const = 0;
    /// Lays out the places where the container stands now.
    virtual void Init(Infrastructure::ResourcesService& resources, Snake::CrusherSnakePlayer& player,
                      CrusherLevelController& controller);

    /// Without those that a building has sent here, which only take up places.
    const std::vector<Engine::Ref<StickmanEnemy>>& Enemies() const { return _enemies; }
    int FreePlacesCount() const { return static_cast<int>(SpawnPlaces.size()) - static_cast<int>(_enemies.size()); }
    bool HaveFreePlaces() const { return FreePlacesCount() > 0; }
    Engine::PrefabPtr GetExampleEnemy() const;

    StickmanEnemy& SpawnEnemy(const Engine::PrefabPtr& prefab, int place);
    /// Fills the places from the first on, as far as they go.
    void SpawnEnemies(int count);
    /// Also frees its place.
    void RemoveEnemy(StickmanEnemy& enemy);

    Crusher::EnemyType EnemyType = Crusher::EnemyType::Small;
    /// How many stand here when the arena starts afresh.
    int StartCount = 0;
    std::vector<SpawnPlace> SpawnPlaces;
    Engine::Ref<CrusherLevelController> LevelController;
    /// Its index in the lists of CrusherLevelStatus.
    int ContainerIndex = -1;

protected:
    Infrastructure::ResourcesService& Resources() const { return *_resourcesService; }

private:
    void OnLoaded() override;
    /// MaxCount points in the container's own space.
    virtual std::vector<Engine::Vector3> LayOutPlaces() const = 0;

    Engine::Ref<Infrastructure::ResourcesService> _resourcesService;
    Engine::Ref<Snake::CrusherSnakePlayer> _player;
    std::vector<Engine::Ref<StickmanEnemy>> _enemies;
};

} // namespace Crusher
