/*
 * Checks two camera components by adding a prefab to a running game and reading positions after a
 * few steps. The borders are read from the object that carries the camera brain, since that is the
 * view the player gets, and the follower from its own object.
 */
#include "engine/assets/Assets.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/camera/TargetFollower.h"
#include "framework/startup/GameSceneReferences.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;
using namespace Infrastructure;
using Testing::Near;

class CameraComponents : public Testing::GameTest {
protected:
    // The prefab is added after the launch, so that the game's own camera brain is already there
    // to take up the new camera.
    GameObject& LaunchWith(const std::string& json) {
        Provide("Prefabs/UnderTest", json);
        UseLevel();
        Launch();
        return Instantiate(Assets::Load<Prefab>("Prefabs/UnderTest"));
    }
};

TEST_F(CameraComponents, BordersHoldTheCameraOnItsLockedAxesOnly) {
    // Priority 1000 is there to win over the game's own cameras. The z borders are given without
    // shouldLock and must have no effect.
    GameObject& camera = LaunchWith(R"({"position": [9, -9, 9], "VirtualCamera": {"priority": 1000},
        "LockCameraInBorders": {
            "xAxisBorders": {"shouldLock": true, "minConstraintValue": -1, "maxConstraintValue": 2},
            "yAxisBorders": {"shouldLock": true, "minConstraintValue": 3, "maxConstraintValue": 4},
            "zAxisBorders": {"minConstraintValue": 0, "maxConstraintValue": 1}}})");
    const GameObject& view = GameSceneReferences::CameraBrain().Host();
    // Gives the brain time to finish moving to the new camera before the view is read.
    StepSeconds(3);
    // x is cut from 9 to 2 and y raised from -9 to 3, while z keeps its 9.
    EXPECT_TRUE(Near(view.Position(), {2, 3, 9}));

    // Inside the borders the position passes through unchanged, and already on the next step; z is
    // outside its unlocked range once more.
    camera.SetPosition({1, 3.5f, -9});
    Step();
    EXPECT_TRUE(Near(view.Position(), {1, 3.5f, -9}));
}

TEST_F(CameraComponents, AFollowerJumpsToItsTargetThenEasesAfterItOnItsOwnAxes) {
    GameObject& object = LaunchWith(R"({"position": [0, 7, 0],
        "TargetFollower": {"smoothSpeed": 6, "shouldFollowX": true, "shouldFollowZ": true}})");
    GameObject& target = GameObject::Create("Target");
    auto& follower = object.RequireComponent<TargetFollower>();
    // The offset is added to the target's position to give the goal. Its y of 2 plays no part, as
    // following on y is not switched on.
    follower.Init(target, {1, 2, 3});
    follower.EnableFollow(true);
    // Enabling jumps to the goal at once, without a step.
    EXPECT_TRUE(Near(object.Position(), {1, 7, 3}));

    target.SetPosition({10, 10, 20});
    Step();
    // The goal is now x 11 and z 23. One step of a sixtieth at speed 6 covers a tenth of the gap:
    // 1 + 1 = 2 and 3 + 2 = 5.
    EXPECT_TRUE(Near(object.Position(), {2, 7, 5}));

    follower.EnableFollow(false);
    Step(2);
    EXPECT_TRUE(Near(object.Position(), {2, 7, 5}));
}

} // namespace
