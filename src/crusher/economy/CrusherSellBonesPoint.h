#pragma once

#include "crusher/level/PlayerTrigger.h"
#include "engine/scene/Prefab.h"

namespace Crusher {

class SellPointSettings final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Seconds between the steps of a sale.
    float SellDelay = 0.1f;
    /// How many satellites throw a bone in each step.
    int NumSatellitesSpawn = 0;
    /// Scales the satellites' formation during a sale.
    float FollowDistanceMultiplier = 1.0f;
};

/// Turns the carried bones into crusher coins, a share at a time, for as long as the snake stands in it.
class CrusherSellBonesPoint final : public PlayerTrigger {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnPlayerEnter(Snake::CrusherSnakePlayer& player) override;
    void OnPlayerExit() override;

    Engine::Routine Coroutine_Sell();
    void TriggerMouth(bool isOpen);
    void SetFollowDistance(float multiplier);
    void SpawnResultLabel();
    void SpawnBones();
    void SpawnBone(Engine::Vector3 position);

    std::shared_ptr<SellPointSettings> _settings;
    /// The parent of the flying bones, and where they land.
    Engine::Ref<Engine::GameObject> _boneTarget;
    Engine::Ref<Engine::GameObject> _boneFXTarget;
    Engine::PrefabPtr _boneExample;
    int _bonePrice = 1;

    Engine::Ref<Snake::CrusherSnakePlayer> _player;
    /// Earned by the current sale and not yet shown.
    int _moneyBySell = 0;
    int _sellIteration = 0;
};

} // namespace Crusher
