/*
 * Asks the movement for one step at a time and checks it against walls, holes, pushes, paths and
 * pipes. GetMovementVector only returns the step, and Move applies it to the snake, so each call
 * starts from where the last one ended. Temporary movements take over by priority, and the fixture
 * follows the change event to know when the ordinary one is back.
 */
#include "snake/movement/SnakeMovement.h"

#include "engine/physics/Collider.h"
#include "framework/configs/MovementConfig.h"
#include "framework/routines/CoroutineRunnerService.h"
#include "snake/behaviours/PushSnakeBehaviour.h"
#include "snake/config/SnakeConfig.h"
#include "snake/movement/PathSnakeMovement.h"
#include "snake/movement/RotationMovement.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Snake;
using Testing::Near;

constexpr float Frame = 0.02f;

/// A snake at rest on a road 20 wide.
class SnakeMovementTest : public Testing::EngineTest {
protected:
    SnakeMovementTest() {
        // The ground's top is at y = 0 and its sides are at x = -10 and 10.
        Box("Ground", {0, -0.5f, 0}, {20, 1, 200});
        snake.SetPosition({0, 0.15f, 0});
        movement.OnSnakeMovementChanged.Add(&owner, [this](ISnakeMovement* now) { active = now->Priority(); });
    }

    GameObject& Box(const char* layer, Vector3 center, Vector3 size) {
        GameObject& box = GameObject::Create(layer);
        box.SetLayer(Layers::Find(layer));
        box.SetPosition(center);
        box.SetLocalScale(size);
        box.AddComponent<BoxCollider>();
        return box;
    }

    static GameObject& Point(Vector3 position) {
        GameObject& point = GameObject::Create("Point");
        point.SetPosition(position);
        return point;
    }

    Vector3 Move(Vector3 input = {}, float seconds = Frame) {
        const Vector3 step = movement.GetMovementVector(seconds, input);
        snake.Translate(step);
        return step;
    }

    /// Returns how many frames the modifier took.
    int MoveUntilReleased() {
        // The limit of 1000 frames turns a modifier that never ends into a failed expectation
        // instead of a hang.
        int frames = 0;
        for (; active != SnakeMovementPriorityType::Low && frames < 1000; ++frames) {
            Move();
        }
        return frames;
    }

    void Push(Vector3 direction) { PushSnakeBehaviour(direction, config, {.Diameter = 1.0f}, movement).Behave(); }

    // At speed 10 a frame of 0.02 covers 0.2 units, which is the forward step in the tests below.
    Configs::MovementConfig config{.RoadWidth = 4.0f,
                                   .RaycastHeightOffset = 1.0f,
                                   .GroundDistance = 0.1f,
                                   .Gravity = 10.0f,
                                   .ForwardSpeed = 10.0f,
                                   .PushCurve = Curve::Constant(1.0f),
                                   .PushDuration = 0.09f,
                                   .BackwardPushStrength = 500.0f,
                                   .SidePushStrength = 2.0f};
    GameObject& snake = GameObject::Create("Snake");
    // The movement is built from the snake and the config, so both have to be declared before it.
    SnakeMovement movement{GameObject::Create("Runner").AddComponent<Infrastructure::CoroutineRunnerService>(), snake,
                           config, 0.5f};
    SnakeMovementPriorityType active = SnakeMovementPriorityType::Low;
};

TEST_F(SnakeMovementTest, SteersUntilTheRoadsEdgeOrAnObstacleIsInTheWay) {
    EXPECT_TRUE(Near(Move({1, 0, 1}), {4, 0, 0.2f}, 0.01f));
    // Sideways input is multiplied by the road width: 4 + 1.4 * 4 = 9.6 is too close to the edge
    // at 10 for the body. The whole sideways step is refused, and the forward one stays.
    EXPECT_TRUE(Near(Move({1.4f, 0, 1}), {0, 0, 0.2f}, 0.01f));
    // The obstacle ends at x = 3.2, so the step from 4 to 3.6 would leave less room than the body
    // needs.
    Box("Obstacles", {2.7f, 0.5f, 0}, {1, 1, 4});
    EXPECT_TRUE(Near(Move({-0.1f, 0, 1}), {0, 0, 0.2f}, 0.01f));
}

TEST_F(SnakeMovementTest, AWallStopsItAndASlantedOneTurnsItAtFullSpeed) {
    GameObject& wall = Box("Ground", {0, 1, 1}, {8, 2, 0.2f});
    EXPECT_TRUE(Near(Move({0, 0, 1}), {}));
    wall.SetEulerAngles({0, -45, 0});
    // The step keeps its full length of 0.2 along the wall; a plain projection would leave about
    // 0.14.
    EXPECT_TRUE(Near(Move({0, 0, 1}), Vector3{1, 0, 1}.Normalized() * 0.2f, 0.01f));
}

TEST_F(SnakeMovementTest, FallsEverFasterThroughAHole) {
    Box("Holes", {0, 0.01f, 0}, {4, 0.02f, 4});
    // Gravity adds 10 * 0.1 = 1 to the speed before each step, so the drops are 1 * 0.1, 2 * 0.1
    // and 3 * 0.1.
    for (const float drop : {0.1f, 0.2f, 0.3f}) {
        EXPECT_TRUE(Near(Move({}, 0.1f), {0, -drop, 0}));
    }
}

TEST_F(SnakeMovementTest, AnyLeanPushesAsideAndOnlyAFrontalHitPushesBack) {
    Push({-0.2f, 0, -0.98f});
    // Four frames last 0.08, short of the push's 0.09, so a fifth is needed. The run goes on
    // meanwhile: 5 * 0.2 = 1 forward.
    EXPECT_EQ(MoveUntilReleased(), 5);
    EXPECT_TRUE(Near(snake.Position(), {-0.8f, 0.15f, 1.0f}, 0.01f));

    // A lean this small still counts as a frontal hit. The step back is the strength times the
    // time squared: 500 * 0.02 * 0.02 = 0.2, and four times that for a doubled frame.
    Push({1e-6f, 0, -1});
    EXPECT_TRUE(Near(Move(), {0, 0, -0.2f}, 0.01f));
    EXPECT_TRUE(Near(Move({}, 2 * Frame), {0, 0, -0.8f}, 0.01f));
}

TEST_F(SnakeMovementTest, APathDashesFromPointToPointUnlessAPushTakesOver) {
    const auto path = [](float z) {
        return Make<PathSnakeMovement>(std::vector<Ref<GameObject>>{Point({9, 0.15f, 0.05f}), Point({0, 0.15f, z})});
    };
    // The first point is 9 units to the side, yet the first step goes straight ahead.
    movement.SetModifierUntilComplete(path(1.2f));
    EXPECT_TRUE(Near(Move(), {0, 0, 0.6f}));
    Move();
    EXPECT_TRUE(Near(Move(), {0, 0, 0.2f}));
    EXPECT_EQ(active, SnakeMovementPriorityType::Low);

    movement.SetModifierUntilComplete(path(50.0f));
    Push(Vector3::Back);
    EXPECT_LT(Move().z, 0.0f);
}

TEST_F(SnakeMovementTest, APipeIsEnteredAndLeftEvenWithStepsLongerThanItsReach) {
    // A step is now 35 * 0.02 = 0.7 long, so the snake would jump past exact entry and exit points
    // if it had to hit them.
    config.ForwardSpeed = 35.0f;
    GameObject& axis = Point({0, 0, 1.05f});
    const auto pipe =
        Make<RotationMovement>(Vector3{-0.01f, 0, 0}, axis, Point({0, 0.15f, 8.3f}), 0.5f, 10.0f, 450.0f, 4.1f);
    movement.SetModifierUntilComplete(pipe);
    pipe->Initialize(0.25f);
    // Unlike the path above, the pipe must not give way to a push.
    Push(Vector3::Back);
    for (int i = 0; i < 100 && pipe->Progress() < 0.48f; ++i) {
        Move();
    }
    // The distance from the axis is the radius 0.5 plus the 0.25 given to Initialize.
    EXPECT_TRUE(Near(snake.Position(), {0.75f, 0, 3.05f}, 0.01f)) << "a quarter turn, to the right";
    EXPECT_LT(MoveUntilReleased(), 30);
    EXPECT_TRUE(Near(snake.Position(), {0, 0.15f, 8.3f}));
    // The axis has to be back in its place once the ride is over.
    EXPECT_TRUE(Near(axis.Position(), {0, 0, 1.05f}));
}

TEST_F(SnakeMovementTest, AcceleratesUpToTheGivenMultiplier) {
    movement.IncreaseSnakeSpeed(2.0f, 1.0f);
    // The multiplier rises with engine time, not with calls to Move: halfway it is 1.5, for a step
    // of 0.3, and after the full second it stays at 2.
    StepSeconds(0.5f);
    EXPECT_NEAR(Move({0, 0, 1}).z, 0.3f, 0.01f);
    StepSeconds(2.0f);
    EXPECT_NEAR(Move({0, 0, 1}).z, 0.4f, 0.01f);
}

} // namespace
