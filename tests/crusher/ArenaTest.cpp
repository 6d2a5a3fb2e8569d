/*
 * Builds the small arena that the crusher tests play in and drives the snake through it. UseArena
 * replaces the level lists, after which a launch loads the test's arena; the other helpers work on
 * the running game. The snake is moved by setting its position and then stepping frames, because
 * contacts are made only as frames run.
 */
#include "crusher/ArenaTest.h"

#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/services/CrusherPlayerService.h"
#include "framework/hub/ServicesHubBase.h"

namespace Testing {

using namespace Engine;

const std::string ArenaTest::HouseAndYard = R"(
    {"name": "House", "position": [0, 0, 26],
     "BoxCollider": {"size": [6, 1, 3], "center": [0, 0, -6], "isTrigger": true},
     "CrusherEnemySpawnerBuildingBox": {
         "rowCount": 2, "lineCount": 2, "startCount": 1, "maxSpawnCount": 6, "rewardMoneyCount": 50,
         "movingZone": "Yard", "spawnPoint": ".", "mediumPoint": "Porch", "progress": "Sign",
         "buildingStates": ["Standing", "Exhausted", "Ruin"]},
     "children": [
         {"name": "Standing"}, {"name": "Exhausted"}, {"name": "Ruin"}, {"name": "Porch", "position": [0, 0, -3]},
         {"name": "Sign", "Image": {}, "Text": {},
          "ProgressLabel": {"typeColors": ["#ff0000"], "image": ".", "text": "."}}]},
    {"name": "Yard", "position": [-8, 0, 20], "BoxCollider": {"size": [4, 1, 4], "isTrigger": true},
     "CrusherEnemySpawnZoneBox": {"rowCount": 1, "lineCount": 3}})";

void ArenaTest::UseArena(const std::string& containers) {
    // Only the doubled braces of the format string are unescaped; braces inside the containers
    // pass through unchanged.
    Provide("Test/Arena", fmt::format(R"({{"CrusherArena": {{"enemyParent": "."}}, "children": [{}]}})", containers));
    // With no base levels, every index falls through to the loop list, whose single entry is the
    // test's arena.
    Patch("Configs/BaseCrusherLevels", R"({"levels": []})");
    Patch("Configs/LoopCrusherLevels", R"({"levels": ["Test/Arena"]})");
}

void ArenaTest::LaunchRun() {
    Launch("Malvero");
    Hold();
    Run("up");
    Step();
}

Snake::CrusherSnakePlayer& ArenaTest::Player() {
    // Resolved anew on each call, so it stays right after a test launches the arena again.
    return *Ref(Infrastructure::Resolve<Infrastructure::CrusherPlayerService>().Player());
}

bool ArenaTest::IsPopupShown(const std::string& name) const {
    const Json state = State();
    return std::ranges::any_of(state["popups"].Items(), [&](const Json& popup) { return popup.AsString() == name; });
}

void ArenaTest::GoTo(Vector3 position) {
    Player().Host().SetPosition(position);
    Step(2);
}

void ArenaTest::EatEverything() {
    // The condition itself moves the snake, once per check, onto the first stickman left. The list
    // may be empty while a building is still producing, so emptiness alone does not end the wait.
    // A failed assertion here returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(StepUntil([] {
        if (!Level().Enemies.empty()) {
            Player().Host().SetPosition(Level().Enemies.front()->Host().Position());
        }
        return Status().IsEverythingEaten();
    }));
}

} // namespace Testing
