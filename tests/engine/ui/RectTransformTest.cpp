/*
 * Checks where anchored rectangles end up on the screen and how they follow resizes, moves, new
 * parents and layout groups. The canvas is 1080 by 1920 with y pointing up from the bottom left,
 * so a lone rectangle's world position can be worked out by hand. Most cases go from anchor, pivot
 * and offset to a world position; the tween and parenting cases also go the other way.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::Near;

class RectTransformTest : public Testing::EngineTest {
protected:
    // The fields are pasted in between the braces, so an empty string gives a rectangle with its
    // defaults.
    RectTransform& SpawnRect(const std::string& fields, GameObject& parent) {
        return Spawn(R"({"RectTransform": {)" + fields + "}}", &parent).RequireComponent<RectTransform>();
    }

    GameObject& canvas = Spawn(R"({"Canvas": {}})");
};

TEST_F(RectTransformTest, WorldPositionsAreScreenPositionsForOriginalsAndCopies) {
    const struct {
        const char* fields;
        Vector3 center;
        Vector2 size;
    } cases[] = {
        {"", {540, 960}, {100, 100}},
        {R"("anchor": "TopLeft", "position": [70, -80])", {70, 1840}, {100, 100}},
        {R"("anchor": [1, 0], "pivot": "BottomRight", "size": [200, 60])", {980, 30}, {200, 60}},
        {R"("stretch": 20)", {540, 960}, {1040, 1880}},
        {R"("anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": "Top", "size": [-80, 200])", {540, 1820}, {1000, 200}},
    };
    for (const auto& [fields, center, size] : cases) {
        SCOPED_TRACE(fields);
        RectTransform& original = SpawnRect(fields, canvas);
        // The copy goes under the same canvas and must give the same numbers as its original.
        for (RectTransform* rect : {&original, &Instantiate<RectTransform>(original.Host(), &canvas)}) {
            EXPECT_TRUE(Near(rect->WorldCenter(), center));
            EXPECT_EQ(rect->Size(), size);
        }
    }
}

TEST_F(RectTransformTest, ChildrenFollowAResizeThroughObjectsWithoutARectangle) {
    RectTransform& bar = SpawnRect(R"("anchor": "Left", "pivot": "Left", "size": [200, 50])", canvas);
    // The group between the two has no rectangle, so the tip anchors to the bar's edge through it:
    // 500 - 10 = 490 after the resize.
    RectTransform& tip =
        SpawnRect(R"("anchor": "Right", "position": [-10, 0])", GameObject::Create("Group", &bar.Host()));

    bar.SetSizeDelta({500, 50});

    EXPECT_TRUE(Near(tip.Host().Position(), {490, 960}));
}

TEST_F(RectTransformTest, AnchoredAndOrdinaryMovesAgree) {
    RectTransform& rect = SpawnRect(R"("anchor": "Top")", canvas);
    Tweens::Move(rect.Host(), {500, 1800, 0}, 0.1f);
    StepSeconds(0.2f);
    // The top anchor is at (540, 1920), so the world target (500, 1800) is an offset of (-40,
    // -120).
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{-40, -120}));

    Tweens::AnchorPosY(rect, -20, 0.1f);
    StepSeconds(0.2f);
    // Only the anchored y changes, to 1920 - 20 = 1900; x stays where the first move left it.
    EXPECT_TRUE(Near(rect.Host().Position(), {500, 1900}));
}

TEST_F(RectTransformTest, ANewParentKeepsEitherThePlaceOrTheAnchoring) {
    RectTransform& panel = SpawnRect(R"("size": [400, 400])", canvas);
    RectTransform& rect = SpawnRect(R"("anchor": "Top", "position": [0, -100])", canvas);

    // False keeps the anchored offset. The panel's top edge is at 960 + 200 = 1160, so the
    // rectangle lands at 1160 - 100 = 1060.
    rect.Host().SetParent(&panel.Host(), false);
    EXPECT_TRUE(Near(rect.Host().Position(), {540, 1060}));

    rect.Host().SetParent(&canvas, true);
    EXPECT_TRUE(Near(rect.Host().Position(), {540, 1060}));
    // True keeps the place on the screen, so the offset is worked out anew: 1060 - 1920 = -860.
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, -860}));
}

TEST_F(RectTransformTest, LayoutsPlaceTheActiveChildren) {
    // Three cells and two gaps make exactly 320, so a row holds three. The first child is inactive
    // and takes no cell, which puts child 3 at the end of the first row, at x = -160 + 220 + 50 =
    // 110, and child 4 at the start of the second.
    GameObject& grid = Spawn(R"({"RectTransform": {"size": [320, 400]},
        "GridLayout": {"cellSize": [100, 80], "spacing": 10, "align": "TopLeft"},
        "children": [{"RectTransform": {}, "active": false}, {"RectTransform": {}, "repeat": {"count": 5}}]})",
                             &canvas);
    LayoutGroup::Rebuild(grid);
    EXPECT_TRUE(Near(grid.Child(3).LocalPosition(), {110, 160}));
    EXPECT_TRUE(Near(grid.Child(4).LocalPosition(), {-110, 70}));

    GameObject& row = Spawn(R"({"RowLayout": {"spacing": 20},
        "children": [{"RectTransform": {"size": 40}}, {"RectTransform": {"size": 100}}]})",
                            &canvas);
    Step();
    // The widths and the gap make 160, centred on 540 from 460 to 620. The first child's middle is
    // 460 + 20 = 480, the second's 520 + 50 = 570.
    EXPECT_TRUE(Near(row.Child(0).Position(), {480, 960}));
    EXPECT_TRUE(Near(row.Child(1).Position(), {570, 960}));
}

} // namespace
