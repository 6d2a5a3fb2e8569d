/*
 * Pins down the conventions and edge cases of the math types: rotation order and handedness,
 * interpolation between awkward directions, the bounds of curves and random ranges, and paths
 * measured by distance. The expected values can be worked out by hand, and the path test alone
 * needs a scene, since its answers depend on the object's pose.
 */
#include "engine/core/Random.h"
#include "engine/math/Curve.h"
#include "engine/math/Ease.h"
#include "engine/paths/BezierPath.h"
#include "support/EngineTest.h"

#include <set>

namespace {

using namespace Engine;
using Testing::Near;

TEST(MathTest, RotationsAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down));
    // Z takes Right to Up, X takes Up to Forward and Y takes Forward back to Right.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::Right, Vector3::Right));
    // At an X of 90 the other two angles turn about the same axis, so the whole turn must come
    // back in Y with Z at 0.
    for (const Vector3 angles : {Vector3{30, 200, 350}, {330, 0, 0}, {90, 40, 0}, {0, 0, 181}}) {
        EXPECT_TRUE(Near(Quaternion::Euler(angles).EulerAngles(), angles, 0.05f));
    }
    for (const Vector3 forward : {Vector3::Up, Vector3::Back, Vector3{0.6f, 0, 0.8f}}) {
        EXPECT_TRUE(Near(Quaternion::LookRotation(forward) * Vector3::Forward, forward));
        EXPECT_TRUE(Near(Quaternion::FromToRotation(-forward, forward) * -forward, forward));
    }
}

TEST(MathTest, SlerpCopesWithEqualOppositeAndZeroDirections) {
    const Vector3 forward = Vector3::Forward;
    EXPECT_TRUE(Near(Slerp(forward, Vector3::Right, 1.0f / 3.0f), {0.5f, 0, 0.866f}));
    EXPECT_TRUE(Near(Slerp(forward, forward, std::numeric_limits<float>::infinity()), forward));
    // Halfway between opposites the side is undefined, so Left is accepted as well as Right.
    EXPECT_TRUE(Near(Abs(Slerp(forward, -forward, 0.5f)), Vector3::Right));
    EXPECT_TRUE(Near(Slerp(forward, {}, std::nanf("")), forward));
}

TEST(MathTest, CurvesAndEasesAreContinuousAndCurvesNeverOvershoot) {
    const Curve curve({{0, 0}, {0.1f, 1}, {0.9f, 1.1f}, {1, 0}});
    EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1.0f);
    for (float t = -0.1f; t < 1.1f; t += 0.001f) {
        // This allows -0.0001 to 1.1001, which is the span of the key values, also before the
        // first key and after the last.
        ASSERT_NEAR(curve.Evaluate(t), 0.55f, 0.5501f);
        // InOutBounce is taken as the last ease; one declared after it would not be covered.
        for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
            const auto ease = static_cast<Ease>(i);
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.03f) << i << " at " << t;
        }
    }
}

TEST(MathTest, AnIntegerRangeExcludesItsTop) {
    RandomStream stream(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(stream.Range(5, 7));
    }
    EXPECT_EQ(seen, (std::set{5, 6}));
}

using BezierPathTest = Testing::EngineTest;

TEST_F(BezierPathTest, AnswersByDistanceInTheWorld) {
    auto& path = Spawn(R"({"position": [1, 0, 0], "BezierPath": {"points": [[0, 0, 0], [0, 0, 2], [0, 0, 10]]}})")
                     .RequireComponent<BezierPath>();
    EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);
    EXPECT_NEAR(path.ClosestDistanceAlongPath({5, 1, 7}), 7.0f, 1e-3f);
    EXPECT_TRUE(Near(path.PointAtDistance(13), {1, 0, 10}));
    path.Host().SetEulerAngles({0, 90, 0});
    // Looping turns 13 into 13 - 10 = 3. The yaw of 90 lays the path along +x, so the point is 1 +
    // 3 = 4.
    EXPECT_TRUE(Near(path.PointAtDistance(13, EndOfPath::Loop), {4, 0, 0}));
    EXPECT_TRUE(Near(path.DirectionAtDistance(10), Vector3::Right));
}

} // namespace
