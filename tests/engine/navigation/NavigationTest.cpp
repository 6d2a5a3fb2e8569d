/*
 * Builds a small walkable world and checks sampling and walking on it. The floor's top is at
 * height 0 and reaches 15 units each way, a house blocks x within 4 and z within 2, and a 6-unit
 * square around (10, 10) has an area of its own. The mesh exists only once a test calls
 * BuildNavMesh, so the tests can also look at the time before it.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::Near;

class NavigationTest : public Testing::EngineTest {
protected:
    NavMeshSurface& surface = Spawn(R"({"NavMeshSurface": {}, "children": [
        {"position": [0, -0.5, 0], "BoxCollider": {"size": [30, 1, 30]}},
        {"name": "House", "position": [0, 2, 0], "BoxCollider": {"size": [8, 4, 4]}},
        {"position": [10, 0, 10], "NavMeshModifierVolume": {"size": 6, "area": "BaseZone"}}]})")
                                  .RequireComponent<NavMeshSurface>();
};

TEST_F(NavigationTest, SamplingFindsGroundOfTheAskedAreasOnly) {
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 8}, 1));
    surface.BuildNavMesh();
    EXPECT_TRUE(Near(Navigation::SamplePosition({0, 0.3f, 8}, 1).value(), {0, 0, 8}, 0.01f));
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0}, 1));
    EXPECT_FALSE(Navigation::SamplePosition({20, 0, 0}, 1));
    EXPECT_FALSE(Navigation::SamplePosition({10, 0, 10}, 1, NavAreaMask::Of(NavArea::Walkable)));
    EXPECT_TRUE(Navigation::SamplePosition({10, 0, 10}, 1, NavAreaMask::Of(NavArea::BaseZone)));

    Destroy(*surface.Host().Find("House"));
    // No frame has passed since Destroy, so the build must already leave the house out.
    surface.BuildNavMesh();
    EXPECT_TRUE(Navigation::SamplePosition({0, 0, 0}, 1));
}

TEST_F(NavigationTest, AnOrderGivenWhileDisabledAndBeforeTheMeshIsCarriedOutThroughARebuild) {
    GameObject& walker = Spawn(R"({"position": [0, 0, -6], "NavMeshAgent": {"enabled": false, "speed": 6}})");
    NavMeshAgent& agent = walker.RequireComponent<NavMeshAgent>();
    const auto hasArrived = [&] {
        // Checked after each step along with arrival, because the straight line from start to goal
        // runs through the house.
        EXPECT_FALSE(std::abs(walker.Position().x) < 4 && std::abs(walker.Position().z) < 2) << "inside the house";
        return agent.RemainingDistance() <= agent.StoppingDistance();
    };
    agent.SetDestination({0, 0, 6});
    agent.SetEnabled(true);
    // Without a mesh there is no path, and the remaining distance must not read as arrival.
    EXPECT_FALSE(StepUntil(hasArrived, 10));
    surface.BuildNavMesh();
    // At speed 6 one second covers about 6 of the more than 12 units, so the rebuild below happens
    // in mid-walk.
    EXPECT_FALSE(StepUntil(hasArrived, 60));
    surface.BuildNavMesh();
    EXPECT_TRUE(StepUntil(hasArrived, 240));
    EXPECT_TRUE(Near(walker.Position(), {0, 0, 6}, 0.15f));
}

TEST_F(NavigationTest, AgentsBoundForOneSpotOffTheMeshAllArrive) {
    surface.BuildNavMesh();
    const GameObject& crowd = Spawn(
        R"({"children": [{"position": [-5, 0, -6], "NavMeshAgent": {}, "repeat": {"count": 10, "step": [1, 0, 0]}}]})");
    const std::vector<NavMeshAgent*> agents = crowd.GetComponentsInChildren<NavMeshAgent>();
    for (NavMeshAgent* agent : agents) {
        // The goal lies 4 units beyond the floor's edge at z = -15, so the agents must settle for
        // the nearest ground.
        agent->SetDestination({0, 0, -19});
    }
    StepSeconds(6.0f);
    for (const NavMeshAgent* agent : agents) {
        EXPECT_EQ(agent->RemainingDistance(), 0.0f);
        // The 2 units before the edge leave room for agents that end up beside the same spot.
        EXPECT_LT(agent->Host().Position().z, -13.0f);
    }
}

} // namespace
