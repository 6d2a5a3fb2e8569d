/*
 * Runs the arena's hints as a chain in which each step swaps the target arrow for the next. Eating
 * an enemy turns the arrow to the closest enemy; a full load of bones replaces that with the sell
 * hint, an emptied one brings up the upgrade hint, and buying Capacity returns the arrow to the
 * closest enemy. An arrow requested by one hint is often dismissed by another, so changing one
 * request means checking its counterpart. The building hint stands apart and follows only its
 * building's state.
 */
#include "ui/hints/WorldHints.h"

#include "crusher/arrows/ArrowMediator.h"
#include "crusher/arrows/ArrowToClosestEnemy.h"
#include "crusher/arrows/ObjectiveArrows.h"
#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/spawners/CrusherEnemySpawnBuilding.h"
#include "crusher/status/CrusherLevelStatus.h"
#include "engine/assets/Fields.h"
#include "framework/data/TinyPlayerData.h"

using namespace Crusher;
using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

bool HasBoughtCapacity() {
    return TinyPlayerData::GetLevel(CrusherUpgrades::Capacity) > 0;
}

} // namespace

// Once the saved flag is set, the hint switches its own object off and never subscribes.
void EatEnemiesTutorialLabel::OnEnable() {
    if (TinyPlayerData::IsCrusherTutorialLabelShowed()) {
        Host().SetActive(false);
    } else {
        CrusherLevelStatus::OnEnemyEaten.Add(this, &EatEnemiesTutorialLabel::Hide);
    }
}

void EatEnemiesTutorialLabel::OnDisable() {
    CrusherLevelStatus::OnEnemyEaten.Remove(this);
}

void EatEnemiesTutorialLabel::OnPlayerSpawned_Handler(Snake::CrusherSnakePlayer& player) {
    WaypointTutorialLabel::OnPlayerSpawned_Handler(player);
    if (!TinyPlayerData::IsCrusherTutorialLabelShowed()) {
        // The arrow is given this hint's object as its target before it is requested.
        TutorialArrowToEatItLabel::Instance->Initialize(Host());
        ArrowMediator::Request<TutorialArrowToEatItLabel>();
    }
}

void EatEnemiesTutorialLabel::Hide() {
    ArrowMediator::Dismiss<TutorialArrowToEatItLabel>();
    ArrowMediator::Request<ArrowToClosestEnemy>();
    // The saved flag is what keeps OnEnable from bringing the hint back in a later session.
    TinyPlayerData::SetIsCrusherTutorialLabelShowed(true);
    CrusherLevelStatus::OnEnemyEaten.Remove(this);
    WaypointTutorialLabel::Hide();
}

void DestroyBuildingTutorialLabel::Describe(Fields& fields) {
    WaypointTutorialLabel::Describe(fields);
    fields("building", _building);
}

void DestroyBuildingTutorialLabel::Show() {
    ArrowMediator::Request<ArrowToDestroyableBuilding>();
    WaypointTutorialLabel::Show();
}

void DestroyBuildingTutorialLabel::Hide() {
    ArrowMediator::Dismiss<ArrowToDestroyableBuilding>();
    WaypointTutorialLabel::Hide();
}

void DestroyBuildingTutorialLabel::OnAwake() {
    // Default waits hidden for exhaustion, Exhousted shows at once, and any other state, such as
    // Destroyed, stays hidden with no wait started.
    if (_building->BuildingState == BuildingState::Default) {
        StartCoroutine(Coroutine_WaitForExhaustion());
    }
    if (_building->BuildingState == BuildingState::Exhousted) {
        Show();
    } else {
        Hide();
    }
}

void DestroyBuildingTutorialLabel::OnUpdate() {
    if (_building->BuildingState == BuildingState::Destroyed) {
        Hide();
    }
}

Routine DestroyBuildingTutorialLabel::Coroutine_WaitForExhaustion() {
    // If the building goes from Default to Destroyed without being seen as Exhousted, this wait
    // never ends and the hint never shows.
    co_await WaitUntil([this] { return _building->BuildingState == BuildingState::Exhousted; });
    Show();
}

void UpgradeTutorialLabel::Show() {
    ArrowMediator::Request<ArrowToUpgradeZone>();
    ConditionTutorialLabel::Show();
}

bool UpgradeTutorialLabel::IsPassed() const {
    return HasBoughtCapacity();
}

void UpgradeTutorialLabel::OnPassed() {
    ArrowMediator::Dismiss<ArrowToUpgradeZone>();
    ArrowMediator::Request<ArrowToClosestEnemy>();
}

void SellBonesTutorialLabel::Describe(Fields& fields) {
    ConditionTutorialLabel::Describe(fields);
    fields("upgradeTutorialLabel", _upgradeTutorialLabel);
}

void SellBonesTutorialLabel::OnAwake() {
    if (!HasBoughtCapacity()) {
        TinyPlayerData::OnAnyCurrencyChanged.Add(this, &SellBonesTutorialLabel::OnAnyCurrencyChanged_Handler);
    }
    ConditionTutorialLabel::OnAwake();
}

bool SellBonesTutorialLabel::IsPassed() const {
    return HasBoughtCapacity() || TinyPlayerData::GetBones() == 0;
}

void SellBonesTutorialLabel::OnPassed() {
    // Set before the hand-over, so the flag already stands when the upgrade hint appears.
    TinyPlayerData::SetCanShowUpgradesTutorial(true);
    _upgradeTutorialLabel->Show();
}

void SellBonesTutorialLabel::OnAnyCurrencyChanged_Handler(CurrencyType type, int amount) {
    // With a capacity of 20, an amount of 19 is ignored while 20 or more counts as full; other
    // currencies never do.
    const bool isFull = type == CurrencyType::Bones && amount >= Configs::CrusherUpgradesConfig::CurrentCapacity();
    // Capacity is checked again because it may have been bought since OnAwake subscribed.
    if (isFull && !HasBoughtCapacity()) {
        ArrowMediator::Dismiss<ArrowToClosestEnemy>();
        Show();
    }
}

} // namespace UI
