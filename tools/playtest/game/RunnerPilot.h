#pragma once

#include "playtest/game/LanePlanner.h"
#include "playtest/game/Pilot.h"

#include <optional>

namespace Snake {
class SnakePlayerController;
}

namespace Playtest {

/// Plays the runner's levels.
class RunnerPilot final : public Pilot {
public:
    using Pilot::Pilot;

private:
    /// What is known of the run in play.
    struct Run {
        int level = 0;
        int bossesBeaten = 0;
        std::optional<int> finishLevel;
        bool hasOpenedChest = false;
        bool isDecided = false;
        float furthestZ = 0.0f;
        int framesStuck = 0;
        /// Still to go before the thumb is down again.
        int framesLifted = 0;
        /// A run that is to hold straight steers up to here, to get past what has stopped it.
        float steerUntilZ = 0.0f;
    };

    void BeginRun() override;
    void PlayFrame() override;
    void EndRun(bool isWon);
    const char* Ending() const;

    void Drive(Snake::SnakePlayerController& snake, Engine::Vector3 head);
    void SteerTo(float offset, float unitsPerPixel);
    bool PlayBossMiniGame();

    Run _run;
    std::optional<LanePlanner> _planner;
    /// In pixels: the drag that the game's smoothing has yet to turn into movement.
    float _dragInFlight = 0.0f;
};

} // namespace Playtest
