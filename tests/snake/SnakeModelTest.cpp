/*
 * Drives the body model without a level: nodes are added, removed or sliced, movement is applied,
 * and Simulate advances it in steps of a tenth of a second. Pending growth counts in NodesCount
 * before it appears in Nodes, so tests look at both. The scale effects are checked through the
 * model, where a bulge releases queued growth, and then alone, by position along the body from 0
 * to 1.
 */
#include "snake/model/SnakeModel.h"

#include "snake/config/SnakeConfig.h"
#include "snake/effects/NodesScaleEffect.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Snake;
using Testing::Near;

/// Ten nodes half a unit apart, and room for sixty.
class SnakeModelTest : public Testing::EngineTest {
protected:
    SnakeModelTest() { model.Initialize(); }

    int Size() const { return static_cast<int>(model.Nodes().size()); }
    void Simulate(int steps) {
        for (int i = 0; i < steps; ++i) {
            model.Simulate(0.1f);
        }
    }

    // 5 / 0.5 gives the ten starting nodes and 30 / 0.5 the cap of sixty.
    Configs::SnakeConfig config{.NodesDistance = 0.5f,
                                .ScaleForTheFirstLevel = 1.0f,
                                .LengthForFirstLevel = 5.0f,
                                .MaxSnakeScale = 2.0f,
                                .MaxLength = 30.0f,
                                .BodyNodeScaleCurve = Curve::Constant(1.0f),
                                .WigglingDampingCurve = Curve::Constant(1.0f),
                                .WigglingFrequency = 1.0f,
                                .GrowSpeedSettings = {2.0f, 0.0f, 2.0f, 10.0f},
                                .ReductionSpeedSettings = {5.0f, 0.0f, 5.0f, 10.0f}};
    GameObject& snake = GameObject::Create("Snake");
    SnakeModel model{snake, config};
};

TEST_F(SnakeModelTest, GradualChangesKeepTheirFractionsFromStepToStep) {
    model.AddNodes(true, 3, false);
    EXPECT_EQ(model.NodesCount(), 13);
    // Growth of 2 units a second is 4 nodes a second, or 0.4 a step. The sums 0.4, 0.8, 1.2, 1.6,
    // 2.0 and so on add a node each time they pass a whole number, the third at 3.2 in step 8.
    for (const int expected : {10, 10, 11, 11, 12, 12, 12, 13, 13}) {
        Simulate(1);
        EXPECT_EQ(Size(), expected);
    }
    // Removal runs at 5 units a second, which is one whole node a step: 13 falls to 11 in two
    // steps and stops at 9.
    model.RemoveNodes(true, 4);
    Simulate(2);
    EXPECT_EQ(Size(), 11);
    Simulate(10);
    EXPECT_EQ(Size(), 9);
    EXPECT_EQ(model.NodesToChange(), 0);
}

TEST_F(SnakeModelTest, ForcedGrowthTakesOneStepAndStopsAtTheCap) {
    model.AddNodes(true, std::numeric_limits<int>::max(), false);
    // Adding 40 to a request that is already the largest int must not wrap round. What exceeds the
    // cap is dropped, so nothing stays pending.
    model.AddNodes(true, 40, false);
    model.ForceAddNodes(true);
    Simulate(1);
    EXPECT_EQ(Size(), 60);
    EXPECT_EQ(model.NodesToChange(), 0);
}

TEST_F(SnakeModelTest, RemovalNeverEmptiesTheBody) {
    const Vector3 tail = model.Nodes().back().Position;
    // Valid indices are 0 to 9, so neither of these calls cuts anything.
    model.StartSlicing(-1);
    model.StartSlicing(10);
    EXPECT_EQ(Size(), 10);
    model.RemoveNodes(false, 50);
    ASSERT_EQ(Size(), 2);
    // The last node still lies where the old tail was, so the body is not simply cut off at its
    // end.
    EXPECT_TRUE(Near(model.Nodes().back().Position, tail));
    model.StartSlicing(0);
    EXPECT_EQ(Size(), 2);
}

TEST_F(SnakeModelTest, OneNodeAndZeroDurationsGiveFiniteNumbers) {
    // A single node has no length, and the step below has no duration, so a division by either
    // would give a NaN or an infinity. The neutral values 0 and 1 are expected instead.
    model.StartSlicing(1);
    model.AddNodesScaleEffect(std::make_shared<SwallowScaleEffect>(1.0f, 0.5f, 1.0f));
    model.SetMovement(SnakeMovementType::SuctionSnakeMovement);
    model.Simulate(0.0f);
    EXPECT_EQ(model.GetAbsoluteNodeLength(0), 0.0f);
    EXPECT_EQ(model.Nodes()[0].NodeScale, 1.0f);
    EXPECT_EQ(model.Nodes()[0].DistanceScale, 1.0f);
    EXPECT_EQ(model.Nodes()[0].EffectNodeScale, 1.0f);
}

// Growth queued with the last argument true stays out until a bulge has travelled. The first bulge
// brings the batch of 3, its equal twin brings none, and the batch of 2 waits for a later one: 10,
// 13, 15.
TEST_F(SnakeModelTest, QueuedGrowthWaitsForABulgeOfItsOwn) {
    const auto swallow = [] { return std::make_shared<SwallowScaleEffect>(0.5f, 0.3f, 0.2f); };
    model.AddNodes(false, 3, true);
    model.AddNodes(false, 2, true);
    Simulate(10);
    EXPECT_EQ(Size(), 10);

    model.AddNodesScaleEffect(swallow());
    model.AddNodesScaleEffect(swallow());
    Simulate(40);
    EXPECT_EQ(Size(), 13) << "the second of two equal bulges carries nothing";

    model.AddNodesScaleEffect(std::make_shared<NodesScaleEffect>(0.5f, 1.0f, 0.2f));
    Simulate(40);
    EXPECT_EQ(Size(), 15);
}

TEST_F(SnakeModelTest, TheBodyFollowsWhicheverEndLeads) {
    model.ApplyMovement({0, 0, 1});
    Simulate(1);
    // With the head at 1, nine gaps of 0.5 put the tail at 1 - 4.5 = -3.5.
    EXPECT_TRUE(Near(model.Nodes().back().Position, {0, 0, -3.5f}));
    EXPECT_FLOAT_EQ(model.Length(), 4.5f);

    model.SetMovement(SnakeMovementType::BackwardPushSnakeMovement);
    // The tail leads now, so the position is the tail's and the head ends at -5.5 + 4.5 = -1,
    // still facing forward.
    model.ApplyMovement({0, 0, -5.5f});
    Simulate(1);
    EXPECT_TRUE(Near(model.Nodes().front().Position, {0, 0, -1}));
    EXPECT_TRUE(Near(model.Direction(), Vector3::Forward));
}

TEST_F(SnakeModelTest, OnlyAMovingBodyWigglesAndNeverItsHead) {
    config.WigglingAmplitude = 0.3f;
    // The amplitude was changed after the fixture had set the model up, so it is initialized
    // again.
    model.Initialize();
    model.ApplyMovement({0, 0, 1});
    Simulate(1);
    EXPECT_EQ(model.Nodes()[0].Position.x, 0.0f);
    EXPECT_NEAR(model.Nodes()[1].Position.x, 0.3f * std::sin(0.5f), 1e-5f);
    Simulate(1);
    const Vector3 tail = model.Nodes().back().Position;
    // No movement is applied here, so twenty more steps must leave the tail alone.
    Simulate(20);
    EXPECT_TRUE(Near(model.Nodes().back().Position, tail));
}

TEST_F(SnakeModelTest, FindsTheFirstNodeThatIsNotAheadOfAnObject) {
    GameObject& other = GameObject::Create("Other");
    // Nodes lie at 0, -0.5, -1 and so on. An object at -1 matches node 2 exactly, one at -1.1 gets
    // node 3 at -1.5, and one behind the whole body gets the last index.
    for (const auto& [z, index] : {std::pair{3.0f, 0}, {-1.0f, 2}, {-1.1f, 3}, {-50.0f, 9}}) {
        other.SetPosition({0, 0, z});
        EXPECT_EQ(model.FindPartIndex(&other), index) << z;
    }
    EXPECT_EQ(model.FindPartIndex(nullptr), -1);
}

TEST(NodesScaleEffectTest, APointedBulgeTravelsEitherWayAndEndsAtTheFarEnd) {
    NodesScaleEffect down(1.0f, 0.5f, 0.2f);
    ReversedNodeScaleEffect up(1.0f, 0.5f, 0.2f);
    for (const auto& [effect, peak] : {std::pair<NodesScaleEffect*, float>{&down, 0.4f}, {&up, 0.6f}}) {
        effect->UpdateTime(0.5f);
        // The five seconds pass while the effect is inactive and must not count. After 0.5 the
        // peak is at 0.4, or at 0.6 for the reversed one, and its ramps reach 0.1 to either side,
        // so 0.05 away half of the bulge is left.
        effect->SetActive(false);
        effect->UpdateTime(5.0f);
        EXPECT_NEAR(effect->GetEffectScale(peak), 1.5f, 1e-4f);
        EXPECT_NEAR(effect->GetEffectScale(peak + 0.05f), 1.25f, 1e-4f);
        EXPECT_EQ(effect->GetEffectScale(peak - 0.11f), 1.0f);
        EXPECT_FALSE(effect->IsComplete());
        effect->SetActive(true);
        effect->UpdateTime(0.61f);
        effect->GetEffectScale(0.5f);
        EXPECT_TRUE(effect->IsComplete());
    }
}

TEST(NodesScaleEffectTest, ASwallowedSnakeIsAPlateauWithRamps) {
    SwallowScaleEffect effect(1.0f, 0.4f, 0.5f);
    effect.UpdateTime(0.7675f);
    // The plateau is 1 + 0.4 high. The point 0.215 lies midway on the ramp from 0.17 to 0.26 and
    // so has half of the bulge, 1.2; the far side mirrors it.
    for (const auto& [position, scale] :
         {std::pair{0.17f, 1.0f}, {0.215f, 1.2f}, {0.26f, 1.4f}, {0.74f, 1.4f}, {0.785f, 1.2f}, {0.83f, 1.0f}}) {
        EXPECT_NEAR(effect.GetEffectScale(position), scale, 1e-3f) << position;
    }
    effect.UpdateTime(0.76f);
    effect.GetEffectScale(1.0f);
    EXPECT_FALSE(effect.IsComplete());
    effect.UpdateTime(0.01f);
    effect.GetEffectScale(1.0f);
    EXPECT_TRUE(effect.IsComplete());
}

} // namespace
