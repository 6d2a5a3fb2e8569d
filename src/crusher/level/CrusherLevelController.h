#pragma once

#include "levels/level/LevelControllerBase.h"

namespace Snake {
class CrusherSnakePlayer;
}

namespace Crusher {

class CrusherArena;
class CrusherEnemySpawnBuilding;
class CrusherEnemySpawnZone;
class CrusherLevelStatus;
class CrusherNextLevelPoint;
class CrusherSellBonesPoint;
class CrusherUpgradesPoint;
class EnemyContainer;
class StickmanEnemy;

/// The root of the base level, which stands for a whole visit while arenas are swapped in under it.
class CrusherLevelController final : public LevelElements::LevelControllerBase {
public:
    /// That of the arena's levels service; null before the first load.
    static Engine::Ref<CrusherLevelController> Current();

    void Describe(Engine::Fields& fields) override;

    Engine::GameObject& ArenaParent() const { return *_arenaParent; }
    Engine::GameObject& EnemiesParent() const;
    CrusherNextLevelPoint* NextLevelPoint() const { return _nextLevelPoint; }
    CrusherSellBonesPoint* SellBonesPoint() const { return _sellBonesPoint; }
    CrusherUpgradesPoint* UpgradesPoint() const { return _upgradePoint; }

    void ApplyStyle(const Configs::StyleConfig& style) override;
    /// Numbers the arena's containers and fills them: from `status`, with what was produced meanwhile, when that is a
    /// sound record of this arena, and otherwise afresh.
    void InitLevelSpawners(Snake::CrusherSnakePlayer& player, CrusherLevelStatus& status, int levelIndex);
    void UpdateNavMesh();
    void ShowPoint();
    void HidePoint();
    void Win() { OnPlayerWon.Raise(); }

    Engine::Ref<Crusher::CrusherArena> CrusherArena;
    std::vector<Engine::Ref<CrusherEnemySpawnBuilding>> SpawnBuildings;
    std::vector<Engine::Ref<CrusherEnemySpawnZone>> SpawnZones;
    /// Every living stickman of the arena.
    std::vector<Engine::Ref<StickmanEnemy>> Enemies;

private:
    bool TryDrown(Engine::GameObject& object) override;

    void InitSpawnPoints(Snake::CrusherSnakePlayer& player);
    bool Fits(const CrusherLevelStatus& status) const;
    void StartLevel(CrusherLevelStatus& status, int levelIndex);
    void RestoreLevel(CrusherLevelStatus& status);

    Engine::Ref<Engine::GameObject> _arenaParent;
    Engine::Ref<CrusherSellBonesPoint> _sellBonesPoint;
    Engine::Ref<CrusherUpgradesPoint> _upgradePoint;
    Engine::Ref<CrusherNextLevelPoint> _nextLevelPoint;

    /// By ContainerIndex: the buildings, then the zones.
    std::vector<Engine::Ref<EnemyContainer>> _containers;
};

} // namespace Crusher
