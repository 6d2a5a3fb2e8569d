/*
 * Checks the geometry of a finish path made of helices joined by straight runs: points and
 * directions by distance, where a snake of a given length has to stop, and how a column goes on
 * below its start. A separate test covers the finish cameras. Expected distances are built from
 * the length of one helix turn, so they stay readable as sums of turns and runs.
 */
#include "levels/finish/path/FinishPath.h"

#include "levels/finish/FinishCamerasController.h"
#include "support/EngineTest.h"

#include <cmath>

using namespace Engine;
using namespace LevelElements;
using Testing::Near;

namespace {

/// One turn of radius 1 that rises by 2.
const float Helix = std::hypot(2.0f, 2.0f * Math::Pi);

// The first helix ends at (1, 2, 100) and the second begins at (1, 2, 105), which makes a run of
// 5. The second ends at (1, 4, 105) and the third begins at (1, 4, 115), a run of 10. Elements 0,
// 2 and 4 are the helices, 1 and 3 the runs.
class FinishPathTest : public Testing::EngineTest {
protected:
    /// Three helices with runs of 5 and 10 between them, well away from the origin.
    FinishPath& path = Spawn(R"({ "position": [0, 0, 100],
        "FinishPath": { "elements": ["A", "AB", "B", "BC", "C"] }, "children": [
        { "name": "A", "ScrewPathElement": { "radius": 1, "verticalStep": 2, "turnCount": 1 } },
        { "name": "AB", "BezierPath": {}, "LinePathElement": {
          "firstBasePoint": { "fromComponent": "A", "type": "End" }, "secondBasePoint": { "fromComponent": "B" } } },
        { "name": "B", "position": [0, 2, 5],
          "ScrewPathElement": { "radius": 1, "verticalStep": 2, "turnCount": 1, "direction": "CounterClockwise" } },
        { "name": "BC", "BezierPath": {}, "LinePathElement": {
          "firstBasePoint": { "fromComponent": "B", "type": "End" }, "secondBasePoint": { "fromComponent": "C" } } },
        { "name": "C", "position": [0, 4, 15], "ScrewPathElement": { "radius": 1, "verticalStep": 2, "turnCount": 1 } }
        ] })")
                           .RequireComponent<FinishPath>();
};

TEST_F(FinishPathTest, DistancesLeadRoundTheHelicesAndAlongTheRuns) {
    EXPECT_NEAR(path.Length(), 3 * Helix + 15, 1e-3f);
    EXPECT_TRUE(Near(path.StartPoint(), {1, 0, 100}));
    // A quarter turn leads from x 1 to z -1 about the axis and climbs a quarter of 2.
    EXPECT_TRUE(Near(path.GetPointAtDistance(Helix / 4), {0, 0.5f, 99}));
    EXPECT_TRUE(Near(path.GetPointAtDistance(Helix + 2), {1, 2, 102}));
    EXPECT_TRUE(Near(path.GetDirectionAtDistance(Helix + 2), Vector3::Forward));
    // The second helix turns the other way, so its quarter turn leads to z +1 about the axis at
    // 105.
    EXPECT_TRUE(Near(path.GetPointAtDistance(Helix * 1.25f + 5), {0, 2.5f, 106}));

    // A distance right on a border still belongs to the element before it.
    EXPECT_EQ(path.GetElementIndexAtDistance(path.GetStartDistance(1)), 0);
    // NaN compares false with every number, so an ordinary range check could let it through; it
    // has to end at the last point, as a distance that is too large does.
    for (const float beyond : {1000.0f, std::nanf("")}) {
        EXPECT_TRUE(path.IsInLastElement(beyond));
        EXPECT_TRUE(Near(path.GetPointAtDistance(beyond), {1, 6, 115}));
    }
}

TEST_F(FinishPathTest, TheHeadStopsOnTheFirstRunThatTheSnakeCannotBridge) {
    struct Case {
        float snakeLength;
        float stop;
        int finalElement;
    };
    // With a tolerance of 0.5 the runs need lengths of 4.5 and 9.5. A snake of 3 stops 3 into the
    // first run, those of 4.6 and 9.4 cross it and stop in the second, and 9.6 reaches the end.
    // The final element is the helix before the run on which the head stops.
    for (const Case& c : {Case{3.0f, Helix + 3, 0}, Case{4.6f, 2 * Helix + 5 + 4.6f, 2},
                          Case{9.4f, 2 * Helix + 5 + 9.4f, 2}, Case{9.6f, path.Length(), 4}}) {
        const float stop = path.GetMaxDistance(c.snakeLength, 0.5f);
        EXPECT_NEAR(stop, c.stop, 1e-3f) << c.snakeLength;
        EXPECT_EQ(path.GetFinalPathElementIndex(stop), c.finalElement) << c.snakeLength;
    }
    // Past the end the answer is 0 and not the last element, unlike the lookups by distance.
    EXPECT_EQ(path.GetFinalPathElementIndex(path.Length() + 1), 0);
}

TEST_F(FinishPathTest, ATailThatSlidesBackWindsOnDownItsColumn) {
    // This distance lies 1 into the second run, so the snake belongs to the second helix.
    path.ClampElements(2 * Helix + 6);

    // Unclamped, this distance would lie on the first run. Now the helix is continued downwards, a
    // quarter turn below its start: height 2 - 0.5 and z 105 - 1.
    const float quarterTurnBeforeB = Helix + 5 - Helix / 4;
    EXPECT_EQ(path.GetElementIndexAtDistance(quarterTurnBeforeB), 2);
    EXPECT_TRUE(Near(path.GetPointAtDistance(quarterTurnBeforeB), {0, 1.5f, 104}));
}

using FinishCamerasTest = Testing::EngineTest;

TEST_F(FinishCamerasTest, TheEndCameraIsThatOfTheLastStageReached) {
    GameObject& root = Spawn(R"({ "FinishCamerasController": { "cameras": ["a", "b"], "endCameras": ["A"] },
        "children": [{ "name": "a", "active": false }, { "name": "b", "active": false },
                     { "name": "A", "active": false }, { "name": "B", "active": false }] })");
    auto& cameras = root.RequireComponent<FinishCamerasController>();
    // Joins the names of all active children, so one comparison also catches a second camera left
    // on.
    const auto active = [&] {
        std::string names;
        for (const GameObject* child : root.Children()) {
            names += child->IsActiveSelf() ? child->Name() : "";
        }
        return names;
    };
    // A is already in the list and is added again, which must not keep B from being the last.
    cameras.AddEndCamera(*root.Find("A"));
    cameras.AddEndCamera(*root.Find("B"));

    cameras.Initialize();
    EXPECT_EQ(active(), "a");
    cameras.SetNext();
    EXPECT_EQ(active(), "b");
    // Stepping past the last camera switches it off and none on, until the end camera is enabled.
    cameras.SetNext();
    EXPECT_EQ(active(), "");
    cameras.EnableEndCamera();
    EXPECT_EQ(active(), "B");
}

} // namespace
