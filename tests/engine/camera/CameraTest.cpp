/*
 * Checks which virtual camera the real one follows and how it changes over, and that screen rays,
 * viewport points and the matrices describe the same projection.
 */
#include "engine/camera/Camera.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::Near;

using CameraTest = Testing::EngineTest;

TEST_F(CameraTest, BlendsToANewerShotAndCutsWhenTheLiveOneIsDestroyed) {
    const GameObject& camera = Spawn(R"({"Camera": {}, "CameraBrain": {"defaultBlendTime": 1}})");
    Spawn(R"({"children": [{"name": "Hero", "position": [0, 0, 5]},
                           {"VirtualCamera": {"follow": "Hero", "followOffset": [0, 2, -5]}}]})");
    Step();
    // Hero plus offset is (0, 0, 5) + (0, 2, -5). The first shot is taken at once, without a
    // blend.
    EXPECT_TRUE(Near(camera.Position(), {0, 2, 0}));
    GameObject& second = Spawn(R"({"position": [10, 2, 0], "VirtualCamera": {}})");
    // Half of the 1 second blend, hence halfway from x = 0 to 10.
    StepSeconds(0.5f);
    EXPECT_TRUE(Near(camera.Position(), {5, 2, 0}));
    Destroy(second);
    Step();
    EXPECT_TRUE(Near(camera.Position(), {0, 2, 0}));
}

TEST_F(CameraTest, ScreenPointsAndRaysAgreeWithTheProjection) {
    Spawn(R"({"position": [1, 8, -9], "rotation": [30, 10, 0], "Camera": {}})");
    const Camera& camera = *Camera::Main();
    const Vector3 point = camera.ScreenPointToRay({270, 1440}).PointAt(12);
    // Screen (270, 1440) is (0.25, 0.75) of 1080 by 1920. Clip space runs from -1 to 1, so after
    // the division by w that becomes (-0.5, 0.5).
    EXPECT_TRUE(Near(camera.WorldToViewportPoint(point).WithZ(0), {0.25f, 0.75f, 0}));
    const Vector4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vector4{point.x, point.y, point.z, 1};
    EXPECT_TRUE(Near({clip.x / clip.w, clip.y / clip.w, 0}, {-0.5f, 0.5f, 0}));
}

} // namespace
