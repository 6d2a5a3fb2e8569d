/*
 * Spawns the ad balloon by hand in a running level, since the level alone brings none into the
 * scene, and checks that it comes to rest at the height set by its waypoint.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "levels/finish/LevelFinishControllerBase.h"
#include "sdk/ingame/AdBalloonController.h"
#include "sdk/ingame/AdBalloonWaypoint.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Infrastructure;

using AdBalloonTest = GameTest;

TEST_F(AdBalloonTest, IsDormantButWouldParkAtTheFinish) {
    UseLevel();
    Launch();
    Hold();
    Step(2);
    EXPECT_EQ(Scenes::Find<AdBalloonController>(), nullptr);

    auto& balloon = Instantiate<AdBalloonController>(Assets::Load<Prefab>("Prefabs/Sdk/AdBalloon"));
    balloon.Prepare(*Scenes::Find<LevelElements::LevelFinishControllerBase>());
    balloon.Enable();
    // The balloon's parent is the object that carries its waypoint, and it is dereferenced below,
    // so the test must stop here if none is ever assigned.
    ASSERT_TRUE(StepUntil([&] { return balloon.Host().Parent() != nullptr; }));
    StepSeconds(1.1f);
    const auto& waypoint = balloon.Host().Parent()->RequireComponent<AdBalloonWaypoint>();
    EXPECT_NEAR(balloon.Host().LocalPosition().y, waypoint.Height, 1e-3f);
}

} // namespace
} // namespace Testing
