/*
 * Steers the snake through a run and records how it ended. BeginRun resets what is known of the
 * run, builds a planner for the level and listens for the game's events. Drive then asks the
 * planner each frame for an x, which SteerTo turns into a drag of the thumb. The win or lose event
 * leads to EndRun, and from then on PlayFrame only plays the finishing mini game or presses
 * buttons.
 */
#include "playtest/game/RunnerPilot.h"

#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "framework/configs/GameConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/gameplay/GameService.h"
#include "framework/gameplay/PlayerService.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/input/IInputService.h"
#include "framework/input/InputService.h"
#include "framework/loading/LevelsMangerService.h"
#include "framework/loading/ResourcesService.h"
#include "levels/finish/columns/FinishChestController.h"
#include "levels/finish/columns/LevelFinishController.h"
#include "levels/level/LevelController.h"
#include "snake/level/SnakeLevel.h"
#include "snake/player/SnakePlayer.h"
#include "snake/player/SnakePlayerController.h"
#include "ui/minigame/MultiplyMiniGame.h"
#include "ui/minigame/UIFinishMiniGame.h"

namespace Playtest {

using namespace Engine;
using namespace Infrastructure;
using namespace LevelElements;

namespace {

/// Further than this from the middle of the screen, the thumb is put down afresh.
constexpr float MaxReach = 500.0f;
// Drive already counts down in the frame that sets this, so the thumb is up for 4 frames and
// pressed again in the fifth.
constexpr int RegripFrames = 4;
constexpr int StuckFrames = 5 * 60;
constexpr float UnstickDistance = 3.0f;

LevelController& Level() {
    return *Resolve<LevelsMangerService>().CurrentLevelController();
}

} // namespace

void RunnerPilot::BeginRun() {
    _run = {.level = Resolve<LevelsMangerService>().CurrentLevelIndex(),
            .bossesBeaten = TinyPlayerData::FinishCompleteCounter()};
    // Caution grows with each loss in a row: 1 at first, 3 after two losses.
    _planner.emplace(Level().Host(), 1.0f + static_cast<float>(Losses()));
    _dragInFlight = 0.0f;

    GameService& game = Resolve<GameService>();
    // Handlers from the run before may still be there; removing them first keeps one of each.
    game.OnPlayerWin.Remove(this);
    game.OnPlayerLose.Remove(this);
    game.OnPlayerWin.Add(this, [this] { EndRun(true); });
    game.OnPlayerLose.Add(this, [this] { EndRun(false); });
    Level().FinishController().OnFinishLineEnter.Add(
        this, [this] { _run.finishLevel = Resolve<PlayerService>().Player()->Level().CurrentSnakeLevel(); });
    if (auto* chest = Level().Host().GetComponentInChildren<FinishChestController>(true)) {
        chest->OnChestOpened.Add(this, [this] { _run.hasOpenedChest = true; });
    }
}

void RunnerPilot::EndRun(bool isWon) {
    // The first verdict stands; a later event in the same run adds no second record.
    if (std::exchange(_run.isDecided, true)) {
        return;
    }
    Json& record = RecordRun(_run.level, isWon);
    if (isWon) {
        // A pilot that took over during the finish has not seen the line.
        const int levelNow = Resolve<PlayerService>().Player()->Level().CurrentSnakeLevel();
        record.Set("finishLevel", _run.finishLevel.value_or(levelNow)).Set("ending", Ending());
    }
}

const char* RunnerPilot::Ending() const {
    if (dynamic_cast<LevelFinishController*>(&Level().FinishController())) {
        return _run.hasOpenedChest ? "chest" : "column";
    }
    // Compared with the count taken in BeginRun, so a beaten boss must have been counted before
    // the win is announced.
    return TinyPlayerData::FinishCompleteCounter() > _run.bossesBeaten ? "boss" : "pillar";
}

void RunnerPilot::PlayFrame() {
    Snake::SnakePlayer* player = Resolve<PlayerService>().Player();
    Snake::SnakePlayerController* snake = player ? player->SnakeController() : nullptr;
    if (!snake || _run.isDecided) {
        // Tried before Idle, which would lift the finger and so stop the dial.
        if (!PlayBossMiniGame()) {
            Idle();
        }
    } else {
        Drive(*snake, player->Host().Position());
    }
}

void RunnerPilot::Drive(Snake::SnakePlayerController& snake, Vector3 head) {
    if (head.z > _run.furthestZ + 1.0f) {
        _run.furthestZ = head.z;
        _run.framesStuck = 0;
        NoteProgress();
    } else if (++_run.framesStuck > StuckFrames) {
        // Matters only when holding straight. A snake stuck at 40 for more than 300 frames steers
        // until 43; gaining 1 unit or less does not count as progress.
        _run.steerUntilZ = _run.furthestZ + UnstickDistance;
    }

    const bool isSteering = !_options.holdsStraight || head.z < _run.steerUntilZ;
    const std::optional<float> lane = isSteering ? _planner->NextLane(snake, head) : std::nullopt;
    const bool isHolding = _thumb.IsDown() && Resolve<IInputService>().isMoving();
    const bool isAtScreenEdge = std::abs(_thumb.Position().x - Screen::Width / 2.0f) > MaxReach;
    if (lane && isHolding && isAtScreenEdge) {
        _run.framesLifted = RegripFrames;
    }

    // Waiting for a blade ends after 300 frames without progress, so that a wait cannot hold up
    // the run for good.
    if (_run.framesLifted > 0 || (lane && _planner->ShouldWait() && _run.framesStuck < StuckFrames)) {
        _run.framesLifted = std::max(_run.framesLifted - 1, 0);
        _thumb.Lift();
    } else if (!isHolding && !_thumb.PressTouchArea()) {
        // Reached when the press in the condition found no open spot, so something covers the
        // touch area. A press that succeeds leaves only the step for this frame; steering starts
        // once the game reports the hold.
        Idle();
    } else if (isHolding && lane) {
        const Configs::MovementConfig& movement = snake.MovementConfig();
        SteerTo(*lane - head.x, movement.RoadWidth * movement.TorqueSpeed / Screen::Width);
    }
    Step();
    // Mirrors the game's smoothing, which uses up a share of the pending drag each frame: at a
    // share of 0.2, 50 pixels would leave 40.
    _dragInFlight *= 1.0f - InputService::Smoothing;
}

void RunnerPilot::SteerTo(float offset, float unitsPerPixel) {
    // The game also sees each move a frame late, so asking for all that is missing would overshoot.
    constexpr float Gain = 0.4f;
    // For 1 unit at 0.01 units per pixel, 100 pixels are needed; with 20 in flight, 80 * 0.4 = 32
    // are asked for. What MoveBy returns is added, not what was asked, as it may cut the move
    // short.
    _dragInFlight += _thumb.MoveBy({(offset / unitsPerPixel - _dragInFlight) * Gain, 0.0f}).x;
}

bool RunnerPilot::PlayBossMiniGame() {
    const auto* finishGame = Scenes::Find<UI::UIFinishMiniGame>();
    if (!finishGame) {
        return false;
    }
    const auto* dial = finishGame->Host().GetComponentInChildren<UI::MultiplyMiniGame>();
    const std::vector<int>& values =
        Resolve<ResourcesService>().GameConfig().MiniGamesConfig.SecondFinishSettings.Values;
    // Lifting the finger stops the dial.
    if (!_thumb.IsDown()) {
        _thumb.PressTouchArea();
    } else if (dial->CurrentMultiplierValue() == std::ranges::max(values)) {
        _thumb.Lift();
    }
    Step();
    return true;
}

} // namespace Playtest
