#pragma once

#include "playtest/game/ArenaRoute.h"
#include "playtest/game/Pilot.h"

#include <optional>

namespace Playtest {

/// Plays the arena: eats until it is full, sells, buys what it can afford, opens the chests and moves on.
class ArenaPilot final : public Pilot {
public:
    ArenaPilot(Session& session, const PlayOptions& options, Engine::Json& runs);

private:
    enum class Errand { Feed, Sell, Shop };

    void BeginRun() override;
    void PlayFrame() override;

    /// Deals with what covers the game. False when nothing does.
    bool HandleScreens();
    /// Follows the tutorial's hint to the runner's menu, and comes straight back.
    void VisitRunner();
    void UpdateErrand();
    /// Nothing while it is best to stand still.
    std::optional<Engine::Vector3> ChooseGoal() const;
    void SteerTo(Engine::Vector3 goal);

    ArenaRoute _route;
    Errand _errand = Errand::Feed;
    /// Where the finger went down: the joystick's centre.
    Engine::Vector2 _joystickCentre;
};

} // namespace Playtest
