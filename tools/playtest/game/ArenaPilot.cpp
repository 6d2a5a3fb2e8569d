/*
 * Plays the arena by holding a virtual joystick. A frame of play first deals with screens, then
 * updates the errand (feed, sell or shop), turns that into a goal on the ground, and steers there
 * for a few frames along the route that ArenaRoute finds. The errand lasts between frames, so a
 * sale or a shopping trip is carried through. Results reach the base class through the game's win
 * and loss events, and eaten enemies count as progress.
 */
#include "playtest/game/ArenaPilot.h"

#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/economy/CrusherRewardChest.h"
#include "crusher/economy/CrusherSellBonesPoint.h"
#include "crusher/economy/CrusherUpgradesPoint.h"
#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/level/CrusherLevelController.h"
#include "crusher/level/CrusherNextLevelPoint.h"
#include "crusher/screens/CrusherUIUpgradeView.h"
#include "crusher/screens/CrusherUpgradesPopup.h"
#include "crusher/services/CrusherLevelsMangerService.h"
#include "crusher/services/CrusherPlayerService.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "crusher/spawners/CrusherEnemySpawnBuilding.h"
#include "crusher/states/CrusherStates.h"
#include "crusher/status/CrusherLevelStatus.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"
#include "playtest/Session.h"
#include "playtest/game/GameStatus.h"
#include "ui/hints/ScreenHints.h"

namespace Playtest {

using namespace Crusher;
using namespace Engine;
using namespace Infrastructure;

namespace {

/// It looks about this often, and keeps the finger moving in between.
constexpr int FramesPerLook = 6;
// How far from the joystick's centre the thumb is held, whatever the distance to the goal.
constexpr float JoystickReach = 90.0f;
/// It lets go of the joystick this close to the middle of a point.
constexpr float StopDistance = 1.0f;

Snake::CrusherSnakePlayer& Player() {
    return *Ref(Resolve<CrusherPlayerService>().Player());
}

UI::UIPopup& Popup(UI::UIPopupType type) {
    return *Ref(Resolve<ScreenService>().GetPopup(type));
}

// Reads the popup's views whether or not it is visible. The cast is to a reference, so a popup of
// another class throws instead of giving null.
bool CanAffordUpgrade() {
    const auto& popup = dynamic_cast<CrusherUpgradesPopup&>(Popup(UI::UIPopupType::CRUSHER_UPGRADES));
    return std::ranges::any_of(popup.UpgradeViews(), [](const auto& view) { return view->HasMoney(); });
}

// Looks only under destroyed buildings, and returns the first closed chest in the level's order,
// not the nearest.
const CrusherRewardChest* FindClosedChest(const CrusherLevelController& level) {
    for (const CrusherEnemySpawnBuilding* building : level.SpawnBuildings) {
        const auto* chest = building->BuildingState == BuildingState::Destroyed
                                ? building->Host().GetComponentInChildren<CrusherRewardChest>()
                                : nullptr;
        if (chest && !chest->IsOpened()) {
            return chest;
        }
    }
    return nullptr;
}

/// The nearest one, counting those behind the snake as further, since it has to turn for them.
const StickmanEnemy* FindPrey(const CrusherLevelController& level) {
    // Something straight behind counts as 180 * 0.02 = 3.6 units further. Prey 2 units behind then
    // costs 5.6 and loses to prey 5 units straight ahead.
    constexpr float UnitsPerDegree = 0.02f;
    const Vector3 position = Player().Host().Position();
    const Vector3 heading = Player().SnakeController().LastDirection();
    const auto prey = std::ranges::min_element(level.Enemies, {}, [&](const auto& enemy) {
        const Vector3 way = enemy->Host().Position() - position;
        return way.Magnitude() + Angle(heading, way) * UnitsPerDegree;
    });
    return prey == level.Enemies.end() ? nullptr : prey->Get();
}

} // namespace

ArenaPilot::ArenaPilot(Session& session, const PlayOptions& options, Json& runs) : Pilot(session, options, runs) {
    const auto record = [this](bool isWon) {
        RecordRun(Resolve<CrusherLevelsMangerService>().CurrentLevelIndex(), isWon);
    };
    // `record` is a local of the constructor, so the handlers hold a copy; a reference would
    // dangle by the time a run ends.
    CrusherResultState::OnPlayerWin.Add(this, [record] { record(true); });
    CrusherResultState::OnPlayerLost.Add(this, [record] { record(false); });
    CrusherLevelStatus::OnEnemyEaten.Add(this, [this] { NoteProgress(); });
}

// Clears what the last run left behind. The step after lifting lets a frame pass with the finger
// up before play goes on.
void ArenaPilot::BeginRun() {
    _errand = Errand::Feed;
    _route.Forget();
    _thumb.Lift();
    Step();
}

// The order matters: the goal depends on the errand, and neither is looked at while a screen needs
// attention.
void ArenaPilot::PlayFrame() {
    if (HandleScreens()) {
        return;
    }
    UpdateErrand();
    if (const std::optional<Vector3> goal = ChooseGoal()) {
        SteerTo(*goal);
    } else {
        _thumb.Lift();
        Step(FramesPerLook);
    }
}

// Returns true when it has used up this turn, so that PlayFrame does no steering. The next-level
// popup counts as a reason to idle only while feeding with no closed chest left; during a sale, or
// with a chest to open, it is ignored and play goes on beneath it.
bool ArenaPilot::HandleScreens() {
    const auto isShown = [](UI::UIPopupType type) { return Popup(type).IsVisible(); };
    const bool isCovered = Application::IsSuspended() ||
                           Resolve<ScreenService>().CurrentPanelType() != UI::UIPanelType::GAMEPLAY_PANEL ||
                           isShown(UI::UIPopupType::DOUBLE_CURRENCY) || isShown(UI::UIPopupType::SETTINGS);
    const bool isReadyToLeave = isShown(UI::UIPopupType::NEXT_LEVEL) && _errand == Errand::Feed &&
                                !FindClosedChest(*CrusherLevelController::Current());
    if (isCovered || isReadyToLeave) {
        Idle();
        return true;
    }
    if (Resolve<ScreenService>().UIRoot().GetComponentInChildren<UI::BackToCoreTutorial>()->IsShowing()) {
        VisitRunner();
        return true;
    }
    // Runs one purchase per turn, after giving the popup time to appear. The errand stays Shop
    // while PressOn finds something to press, and returns to Feed once it does not.
    if (_errand == Errand::Shop && isShown(UI::UIPopupType::CRUSHER_UPGRADES)) {
        constexpr int PopInFrames = 20;
        _thumb.Lift();
        Step(PopInFrames);
        _errand = PressOn() ? Errand::Shop : Errand::Feed;
        return true;
    }
    return false;
}

void ArenaPilot::VisitRunner() {
    _thumb.Lift();
    Step();
    _session.Tap("ToRunner");
    // The way back may be offered by either of two buttons, so both the wait and the tap allow for
    // both.
    const auto canGoBack = [this] { return _session.CanPress("ToArena") || _session.CanPress("EnterArena"); };
    if (!_session.StepUntil(canGoBack)) {
        Fail("found no way back from the runner");
    }
    _session.Tap(_session.CanPress("ToArena") ? "ToArena" : "EnterArena");
    if (!_session.StepUntil([] { return CurrentStateName() == "CrusherMainMenuState"; })) {
        Fail("did not get back to the arena");
    }
    // Starting here makes it one run with what went before.
    _thumb.PressTouchArea();
    Step();
    BeginRun();
}

void ArenaPilot::UpdateErrand() {
    const bool hasBones = TinyPlayerData::GetBones() > 0;
    const bool isCleared = CrusherLevelController::Current()->NextLevelPoint()->IsShown();
    // Selling comes first, even in the middle of shopping. It ends only at zero bones: once the
    // snake is no longer overweight but still has some, neither branch applies and the errand
    // stays Sell.
    if (Configs::CrusherUpgradesConfig::IsOverweight() || (isCleared && hasBones)) {
        _errand = Errand::Sell;
    } else if (_errand == Errand::Sell && !hasBones) {
        // With videos allowed, the shop is worth a visit even when no upgrade can be paid for.
        _errand = CanAffordUpgrade() || _options.takesVideos ? Errand::Shop : Errand::Feed;
        // Buildings may have collapsed since the last time home.
        _route.Forget();
    }
}

// The first that applies wins: a closed chest, the errand's point, the exit, then prey. A point
// that has been reached gives no goal, so PlayFrame lifts the finger and the snake stays on it.
std::optional<Vector3> ArenaPilot::ChooseGoal() const {
    const CrusherLevelController& level = *CrusherLevelController::Current();
    const auto standOn = [](const Component& point) -> std::optional<Vector3> {
        const Vector3 middle = point.Host().Position();
        // Height is left out, as the point and the snake may differ in it even when one stands on
        // the other.
        const bool isThere = (middle - Player().Host().Position()).WithY(0.0f).Magnitude() < StopDistance;
        return isThere ? std::nullopt : std::optional(middle);
    };
    if (const CrusherRewardChest* chest = FindClosedChest(level)) {
        return chest->Host().Position();
    }
    if (_errand == Errand::Sell) {
        return standOn(*level.SellBonesPoint());
    }
    if (_errand == Errand::Shop) {
        return standOn(*level.UpgradesPoint());
    }
    if (level.NextLevelPoint()->IsShown()) {
        return standOn(*level.NextLevelPoint());
    }
    const StickmanEnemy* prey = FindPrey(level);
    return prey ? std::optional(prey->Host().Position()) : std::nullopt;
}

void ArenaPilot::SteerTo(Vector3 goal) {
    // The game lets go of the finger whenever it switches input off.
    if (!_thumb.IsDown() || !Player().SnakeController().isMoving()) {
        // With nowhere to put the finger down there is nothing to steer with, so this turn is
        // idled away.
        if (!_thumb.PressTouchArea()) {
            Idle();
            return;
        }
        _joystickCentre = _thumb.Position();
    }
    const Vector3 position = Player().Host().Position().WithY(0.0f);
    const Vector3 way = _route.NextPoint(position, goal.WithY(0.0f)) - position;
    // Ground x and z become screen x and y. A way of (3, 0, 4) normalises to (0.6, 0.8), which
    // puts the knob (54, 72) from the centre.
    const Vector2 knob = _joystickCentre + Vector2{way.x, way.z}.Normalized() * JoystickReach;
    for (int i = 0; i < FramesPerLook; ++i) {
        // The rest of the way is worked out again each frame, so a later move makes up for
        // whatever an earlier one left over.
        _thumb.MoveBy(knob - _thumb.Position());
        Step();
    }
}

} // namespace Playtest
