/*
 * Decides when the arrows to the arena's fixed goals appear and what they point at. Four of them
 * look their target up in the current level on every call, so they cope with a point or building
 * that is missing, while the tutorial arrow uses the object it was handed. OnCreate sets the
 * starting state, and later changes come from events or from OnUpdate noticing that the target is
 * gone.
 */
#include "crusher/arrows/ObjectiveArrows.h"

#include "crusher/arrows/ArrowMediator.h"
#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/economy/CrusherSellBonesPoint.h"
#include "crusher/economy/CrusherUpgradesPoint.h"
#include "crusher/level/CrusherLevelController.h"
#include "crusher/level/CrusherNextLevelPoint.h"
#include "crusher/spawners/CrusherEnemySpawnBuilding.h"
#include "crusher/status/CrusherLevelRecord.h"
#include "framework/data/TinyPlayerData.h"

using namespace Engine;
using namespace Infrastructure;
using Configs::CrusherUpgradesConfig;

namespace Crusher {

namespace {

/// The object of one of the base level's points; null when there is no such point or no level.
template <class Point>
GameObject* FindPoint(Point* (CrusherLevelController::*getter)() const) {
    // The getter is a pointer to a member function, so one set of null checks serves the
    // next-level, sell and upgrade points.
    const CrusherLevelController* level = CrusherLevelController::Current();
    const Point* point = level ? (level->*getter)() : nullptr;
    return point ? &point->Host() : nullptr;
}

} // namespace

GameObject* ArrowToDestroyableBuilding::Target() const {
    const CrusherLevelController* level = CrusherLevelController::Current();
    // The order of the tests matters: front() must not run on an empty list, and the entry itself
    // can be null. Only the first entry counts, so later buildings never become the target.
    const bool hasBuilding = level && !level->SpawnBuildings.empty() && level->SpawnBuildings.front();
    return hasBuilding ? &level->SpawnBuildings.front()->Host() : nullptr;
}

void ArrowToDestroyableBuilding::OnCreate() {
    Instance = this;
    Hide();
}

void ArrowToDestroyableBuilding::OnUpdate() {
    if (!Target()) {
        ArrowMediator::Instance->HideArrow(*this);
    }
    AbstractArrow::OnUpdate();
}

GameObject* ArrowToNextLevel::Target() const {
    return FindPoint(&CrusherLevelController::NextLevelPoint);
}

void ArrowToNextLevel::OnCreate() {
    Instance = this;
    Hide();
    // Read once, so a level completed while this arrow exists does not change the answer.
    _shouldShowArrow = TinyPlayerData::LastCompletedMetaLevel() != CrusherLevelRecord::NoLevel;
    // A current level must exist by now. The point may be absent, and then no event will ever
    // raise this arrow.
    if (CrusherNextLevelPoint* point = CrusherLevelController::Current()->NextLevelPoint()) {
        point->OnStateChanged.Add(this, &ArrowToNextLevel::OnStateChanged_Handler);
    }
}

void ArrowToNextLevel::OnUpdate() {
    if (!Target()) {
        ArrowMediator::Instance->HideArrow(*this);
    }
    AbstractArrow::OnUpdate();
}

void ArrowToNextLevel::OnStateChanged_Handler(bool isShown) {
    // The chest flag is read when the point changes state. A chest that comes later therefore does
    // not raise the arrow from here; in the first arena CrusherRewardChest requests it instead.
    if (isShown && TinyPlayerData::IsFirstCrusherChestOpened() && _shouldShowArrow) {
        ArrowMediator::Instance->ShowArrow(*this);
    } else {
        ArrowMediator::Instance->HideArrow(*this);
    }
}

GameObject* ArrowToSellBonesZone::Target() const {
    return FindPoint(&CrusherLevelController::SellBonesPoint);
}

void ArrowToSellBonesZone::OnCreate() {
    Instance = this;
    // The event below reports changes only, so bones already carried at the start have to be
    // checked here.
    if (CrusherUpgradesConfig::IsOverweight()) {
        ArrowMediator::Instance->ShowArrow(*this);
    } else {
        Hide();
    }
    TinyPlayerData::OnAnyCurrencyChanged.Add(this, &ArrowToSellBonesZone::OnAnyCurrencyChanged_Handler);
}

void ArrowToSellBonesZone::OnUpdate() {
    if (!Target()) {
        Hide();
    }
    AbstractArrow::OnUpdate();
}

void ArrowToSellBonesZone::OnAnyCurrencyChanged_Handler(CurrencyType type, int amount) {
    if (type != CurrencyType::Bones) {
        return;
    }
    const bool isFull = amount >= CrusherUpgradesConfig::CurrentCapacity();
    // A request still waiting counts as made, so it is neither repeated nor left standing once
    // bones are sold. With a capacity of 20, reaching 20 asks for the arrow, 21 does nothing more,
    // and 19 withdraws it.
    const bool isAskedFor = IsShowing() || IsWaitingForShow;
    if (isFull && !isAskedFor) {
        ArrowMediator::Instance->ShowArrow(*this);
    } else if (!isFull && isAskedFor) {
        ArrowMediator::Instance->HideArrow(*this);
    }
}

GameObject* ArrowToUpgradeZone::Target() const {
    return FindPoint(&CrusherLevelController::UpgradesPoint);
}

void ArrowToUpgradeZone::OnCreate() {
    Instance = this;
    Hide();
}

void TutorialArrowToEatItLabel::OnCreate() {
    Instance = this;
    if (TinyPlayerData::IsCrusherTutorialLabelShowed()) {
        Hide();
    }
}

} // namespace Crusher
