/*
 * Follows stickmen from the places they are made in, through fleeing and moving to a zone, to the
 * collapse of a spent building and its reward. The tests place the snake to cause a contact or a
 * flight, let time pass, then compare the live counts, the enemy states and the currencies.
 * Timings rest on the shared arena's pace of one stickman every 2 seconds.
 */
#include "crusher/ArenaTest.h"

#include "crusher/economy/CrusherRewardChest.h"
#include "crusher/enemies/EnemyStates.h"
#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/level/CrusherNextLevelPoint.h"
#include "crusher/spawners/SpawnerShapes.h"
#include "engine/scene/Scenes.h"
#include "framework/data/TinyPlayerData.h"

namespace Testing {

using namespace Crusher;
using namespace Engine;
using namespace Infrastructure;

namespace {

template <class State>
bool IsIn(StickmanEnemy& enemy) {
    // The cast gives null both for another state and for no current state, so either counts as not
    // being in it.
    return dynamic_cast<const State*>(enemy.StateMachine().CurrentState()) != nullptr;
}

} // namespace

using SpawnersTest = ArenaTest;

TEST_F(SpawnersTest, LaysOutGridsAndRings) {
    UseArena(HouseAndYard + R"(, {"position": [8, 0, 20], "SphereCollider": {"radius": 2, "isTrigger": true},
                                  "CrusherEnemySpawnZoneRound": {"enemiesCount": [1, 2]}})");
    Launch("Malvero");
    // Grids reach the edges of their collider: the house's box is 6 wide and 3 deep around z = 20,
    // giving x = -3 and 3 and z = 18.5 and 21.5, with x changing first. A single row sits on the
    // centre line, as in the yard. The round zone splits its radius of 2 between two rings: one
    // place at distance 1 and two at distance 2.
    const std::pair<const EnemyContainer*, std::vector<Vector3>> cases[] = {
        {Level().SpawnBuildings[0], {{-3, 0, 18.5f}, {3, 0, 18.5f}, {-3, 0, 21.5f}, {3, 0, 21.5f}}},
        {Level().SpawnZones[0], {{-8, 0, 18}, {-8, 0, 20}, {-8, 0, 22}}},
        {Level().SpawnZones[1], {{8, 0, 19}, {10, 0, 20}, {6, 0, 20}}},
    };
    for (const auto& [container, places] : cases) {
        ASSERT_EQ(container->SpawnPlaces.size(), places.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_TRUE(Near(container->SpawnPlaces[i].Position, places[i]));
        }
    }
}

TEST_F(SpawnersTest, AFullBuildingSendsItsStickmenToItsZone) {
    UseArena(HouseAndYard);
    Launch("Malvero");
    // The start stickman and those made at 2, 4 and 6 seconds fill the four places.
    StepSeconds(7);
    EXPECT_EQ(Status().AliveCount, (std::vector{4, 0}));
    StickmanEnemy& first = *Level().Enemies[0];
    StepSeconds(2);
    // Three have been handed over to the yard's three places, and the total is still four.
    EXPECT_EQ(Status().AliveCount, (std::vector{1, 3}));
    // The counts can change before the walk is over, so the position is compared only once the
    // stickman stands idle.
    ASSERT_TRUE(StepUntil([&] { return IsIn<EnemyStateIdle>(first); }));
    EXPECT_TRUE(Near(first.Host().Position().WithY(0), Level().SpawnZones[0]->SpawnPlaces[0].Position, 0.5f));
    StepSeconds(20);
    // The house has filled up again while the yard is full: 4 + 3 is the start stickman plus the
    // quota of 6.
    EXPECT_EQ(Status().AliveCount, (std::vector{4, 3}));
}

TEST_F(SpawnersTest, AStickmanFleesTiresAndWalksBack) {
    UseArena(HouseAndYard);
    LaunchRun();
    StickmanEnemy& enemy = *Level().Enemies[0];
    const Vector3 place = enemy.Host().Position();
    // Just inside the distance at which it takes flight, and on its right, so it has to run
    // towards smaller x.
    GoTo(place + Vector3::Right * (enemy.MinDistance() - 0.3f));
    EXPECT_TRUE(IsIn<EnemyStateRun>(enemy));
    // Takes the snake away, so that the stickman can tire and return without being chased further.
    GoTo(Level().PlayerRoot().Position());
    ASSERT_TRUE(StepUntil([&] { return IsIn<EnemyStateTired>(enemy); }, 180));
    EXPECT_LT(enemy.Host().Position().x, place.x - 2.0f);
    ASSERT_TRUE(StepUntil([&] { return IsIn<EnemyStateIdle>(enemy); }));
    EXPECT_TRUE(Near(enemy.Host().Position(), place, 0.5f));
}

TEST_F(SpawnersTest, AStickmanEatenInTheDoorwayGoesNoFurther) {
    UseArena(HouseAndYard);
    LaunchRun();
    // The house's spawnPoint is the house itself, so the snake waits exactly where new stickmen
    // appear.
    GoTo(*Level().SpawnBuildings[0]);
    ASSERT_TRUE(StepUntil([] { return Level().Enemies.size() == 2; }));
    StickmanEnemy& enemy = *Level().Enemies[1];
    // Losing its zone is the sign that the stickman was eaten. The object still exists and keeps
    // its walking state, so only an unchanged position shows that the walk has stopped.
    ASSERT_TRUE(StepUntil([&] { return !enemy.SpawnZone; }, 5));
    const Vector3 position = enemy.Host().Position();
    StepSeconds(1.5f);
    EXPECT_TRUE(Near(enemy.Host().Position(), position));
    EXPECT_TRUE(IsIn<EnemyStateMoveToSpawnZone>(enemy));
}

TEST_F(SpawnersTest, ASpentBuildingCollapsesIntoCoinsAndAChestThatPaysInFull) {
    UseArena(HouseAndYard);
    for (const bool isDoubled : {false, true}) {
        // Overwrites what the first pass left behind, so that the second pass has a standing
        // building and counts its rewards from zero.
        Preset(std::string(CrusherLevelRecord::Key), "");
        Preset("Coins", 0);
        Preset("CrusherCoins", 0);
        LaunchRun();
        EatEverything();
        // Moves the snake off before the chest appears, since contact with the chest opens the
        // offer.
        GoTo(Level().PlayerRoot().Position());
        EXPECT_EQ(Status().BuildingStates, std::vector{BuildingState::Destroyed});
        EXPECT_TRUE(Level().NextLevelPoint()->IsShown());
        EXPECT_FALSE(Scenes::Find<CrusherRewardChest>());
        // The state changes at once, but the coins and the chest arrive only with the end of the
        // collapse.
        StepSeconds(2.2f);
        EXPECT_EQ(TinyPlayerData::Coins(), 50);

        GoTo(*Ref(Scenes::Find<CrusherRewardChest>()));
        StepSeconds(0.5f);
        if (isDoubled) {
            Tap("VideoDouble");
            WatchAd();
        } else {
            Tap("NoThanks");
        }
        ASSERT_TRUE(StepUntil([&] { return !IsPopupShown("DOUBLE_CURRENCY"); }));
        StepSeconds(3);
        // The chest holds the building's reward of 50, and watching the ad turns it into 100.
        EXPECT_EQ(TinyPlayerData::GetCurrency(CurrencyType::CrusherCoins), isDoubled ? 100 : 50);
        EXPECT_FALSE(Scenes::Find<CrusherRewardChest>());
    }
}

TEST_F(SpawnersTest, ACollapseIsPaidAlsoWhenTheArenaIsLeftAtOnce) {
    UseArena(HouseAndYard);
    LaunchRun();
    EatEverything();
    ASSERT_EQ(Status().BuildingStates, std::vector{BuildingState::Destroyed});
    // Quits before the collapse has had time to play out. A building restored as destroyed pays
    // nothing, so the 50 must be secured by now; they must also not be paid twice.
    Quit();
    Launch("Malvero");
    StepSeconds(3);
    EXPECT_EQ(TinyPlayerData::Coins(), 50);
}

TEST_F(SpawnersTest, AnArenaWithoutBuildingsCanBeCleared) {
    // One place with one start stickman and no building to produce more, so a single meal clears
    // the arena and the progress reads "1/1".
    UseArena(R"({"position": [0, 0, 20], "BoxCollider": {"isTrigger": true},
                 "CrusherEnemySpawnZoneBox": {"rowCount": 1, "lineCount": 1, "startCount": 1}})");
    LaunchRun();
    EXPECT_FALSE(Level().NextLevelPoint()->IsShown());
    EatEverything();
    EXPECT_TRUE(Level().NextLevelPoint()->IsShown());
    EXPECT_EQ(std::ranges::count(Game().Texts(), "1/1"), 1);
}

} // namespace Testing
