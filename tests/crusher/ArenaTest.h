#pragma once

#include "crusher/level/CrusherLevelController.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "crusher/status/CrusherLevelStatus.h"
#include "support/GameTest.h"

namespace Testing {

/// The shipped arena scene and base level, with a small arena of the test's own on the open ground before the base.
class ArenaTest : public GameTest {
protected:
    /// A building at z = 26 with four places, one of them taken, that makes a stickman every 2 seconds up to a quota of
    /// 6, and its empty moving zone of three places: 7 stickmen in all.
    static const std::string HouseAndYard;

    /// Plays an arena of these containers (a list of children, without its brackets) at every index.
    void UseArena(const std::string& containers);
    /// Launches the arena scene and starts the run.
    void LaunchRun();

    static Crusher::CrusherLevelController& Level() { return *Crusher::CrusherLevelController::Current(); }
    static Crusher::CrusherLevelStatus& Status() { return Crusher::CrusherLevelStatus::Instance(); }
    static Snake::CrusherSnakePlayer& Player();
    bool IsPopupShown(const std::string& name) const;

    /// Puts the snake there, and runs the frames in which it makes its contacts.
    void GoTo(Engine::Vector3 position);
    void GoTo(const Engine::Component& place) { GoTo(place.Host().Position()); }
    /// Eats every stickman as it appears, until there will be no more.
    void EatEverything();
};

} // namespace Testing
