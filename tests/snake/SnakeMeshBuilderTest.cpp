/*
 * Builds the body mesh from a straight row of nodes and checks its shape, its triangles and when a
 * new mesh is handed out. Build passes the nodes in and collects the result, which is null when
 * there is nothing new.
 */
#include "snake/view/SnakeMeshBuilder.h"

#include "framework/helpers/SimpleRect.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Snake;
using Testing::Near;

class SnakeMeshBuilderTest : public Testing::EngineTest {
protected:
    // The snake and its nodes share x = 5, so vertices around x = 0 show that the mesh is local to
    // the snake.
    SnakeMeshBuilderTest() {
        snake.SetPosition({5, 0, 0});
        for (float i = 0; i < 10; ++i) {
            nodes.push_back({.Position = {5, 0, -i}, .NodeLength = i});
        }
    }

    const GenerateMeshJob* Build() {
        builder.BuildMesh(nodes);
        return builder.GetNewMesh();
    }

    GameObject& snake = GameObject::Create("Snake");
    SnakeMeshBuilder builder{8, {{0, 0}, {0.5f, 1}}, 2.0f, 1.0f, snake};
    SnakeNodes nodes;
};

TEST_F(SnakeMeshBuilderTest, RingsRestOnTheirNodesAndFaceOutward) {
    nodes[3].EffectNodeScale = 1.5f;
    const GenerateMeshJob& mesh = *Build();
    // Ten rings of 8 + 1 vertices: the ninth repeats the first to close the ring.
    ASSERT_EQ(mesh.Vertices.size(), 90u);
    ASSERT_EQ(mesh.Triangles.size(), 507u);
    EXPECT_TRUE(Near(mesh.Vertices[9], {-1, 1, -1}));
    EXPECT_TRUE(Near(mesh.Vertices[9 + 2], {0, 2, -1}));
    EXPECT_TRUE(Near(mesh.Vertices[9 + 6], {0, 0, -1}));
    EXPECT_TRUE(Near(mesh.Vertices[9 + 8], mesh.Vertices[9]));
    // Ring 3 is 2 * 1.5 = 3 high and still starts at the ground, so scaling raises the top only.
    EXPECT_TRUE(Near(mesh.Vertices[27 + 2], {0, 3, -3}));
    EXPECT_EQ(mesh.UVs[9 + 4], (Vector2{0.25f, 1.0f - 1.0f / (4.0f * Math::Pi)}));

    const auto normalAt = [&](int index) {
        const auto corner = [&](int offset) { return mesh.Vertices[mesh.Triangles[index + offset]]; };
        return Cross(corner(1) - corner(0), corner(2) - corner(0)).Normalized();
    };
    EXPECT_GT(normalAt(2 * 6).y, 0.9f) << "the back";
    EXPECT_TRUE(Near(normalAt(480), Vector3::Back)) << "the tail's cap";
}

TEST_F(SnakeMeshBuilderTest, AShorterBodyLeavesNoStaleTriangles) {
    Build();
    nodes.resize(1);
    // One node leaves a flat fan of six triangles from vertex 0, and a last one without area.
    EXPECT_EQ(Build()->Triangles, (std::vector{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, 0, 0, 0}));
}

TEST_F(SnakeMeshBuilderTest, BuildsOnlyWhatHasChangedAndNothingOnceDisposed) {
    EXPECT_TRUE(Build());
    EXPECT_FALSE(Build());
    nodes[4].NodeScale = 1.1f;
    EXPECT_TRUE(Build());
    // Moving the snake alone calls for a new mesh, as the vertices are relative to it.
    snake.SetPosition({});
    builder.BuildMesh(nodes);
    EXPECT_TRUE(builder.GetNewMesh());

    // This mesh is built but not collected, and Dispose must drop it.
    nodes.pop_back();
    builder.BuildMesh(nodes);
    builder.Dispose();
    EXPECT_FALSE(builder.GetNewMesh());
    nodes.pop_back();
    EXPECT_FALSE(Build());
}

} // namespace
