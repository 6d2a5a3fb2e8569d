#pragma once

#include "ui/tutorial/WaypointTutorialLabel.h"

namespace Crusher {
class CrusherEnemySpawnBuilding;
}

namespace Infrastructure {
enum class CurrencyType;
}

// The hints that stand in the arena. They hand over to each other through saved flags and the target arrows.
namespace UI {

/// The first hint. It ends for good when any stickman is eaten or the snake comes close.
class EatEnemiesTutorialLabel final : public WaypointTutorialLabel {
public:
    void Hide() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerSpawned_Handler(Snake::CrusherSnakePlayer& player) override;
};

/// Shows from when its building is exhausted until it is destroyed.
class DestroyBuildingTutorialLabel final : public WaypointTutorialLabel {
public:
    void Describe(Engine::Fields& fields) override;
    void Show() override;
    void Hide() override;

private:
    void OnAwake() override;
    void OnUpdate() override;
    Engine::Routine Coroutine_WaitForExhaustion();

    Engine::Ref<Crusher::CrusherEnemySpawnBuilding> _building;
};

/// Leads to the upgrades point until a Capacity level has been bought.
class UpgradeTutorialLabel final : public ConditionTutorialLabel {
public:
    void Show() override;

private:
    bool IsPassed() const override;
    void OnPassed() override;
};

/// Shows when the bones first fill the capacity, and hands over to the upgrade hint once they are sold.
class SellBonesTutorialLabel final : public ConditionTutorialLabel {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnAwake() override;
    bool IsPassed() const override;
    void OnPassed() override;
    void OnAnyCurrencyChanged_Handler(Infrastructure::CurrencyType type, int amount);

    Engine::Ref<UpgradeTutorialLabel> _upgradeTutorialLabel;
};

} // namespace UI
