/*
 * Builds meshes from JSON parts or from arrays and judges them by measured properties such as
 * volume, normals, sections and bounds, not by stored vertex lists. Show spawns a renderer with
 * the given parts, and the helpers Volume and InwardNormals walk its triangles. The last test is
 * about materials and when renderers share them.
 */
#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using Testing::Near;

namespace {

class MeshTest : public Testing::EngineTest {
protected:
    // Parts are JSON objects separated by commas. Further members of the mesh must begin with a
    // comma, because they follow the closed parts array directly.
    MeshRenderer& Show(const std::string& parts, const std::string& more = "") {
        return Spawn(R"({"MeshRenderer": {"mesh": {"class": "Mesh", "parts": [)" + parts + "]" + more + "}}}")
            .RequireComponent<MeshRenderer>();
    }
};

/// Negative for a solid that is inside out; off for one with a hole, as it is measured from far away.
float Volume(const MeshGeometry& mesh) {
    // Off-centre, so that it does not lie in the plane of a face that might be missing; such a gap
    // would change nothing in the sum.
    constexpr Vector3 Apex{3.0f, -4.0f, 5.0f};
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position - Apex; };
        // The signed volume of the tetrahedron between triangle and apex. Over a closed surface
        // the parts outside the solid cancel, so a box of 1 by 2 by 3 sums to 6.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6.0f;
    }
    return volume;
}

int InwardNormals(const MeshGeometry& mesh) {
    int count = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
        const Vector3 face = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // A triangle without area gives 0 and is counted too.
        count += Dot(face, corner(0).normal + corner(1).normal + corner(2).normal) <= 0.0f ? 1 : 0;
    }
    return count;
}

TEST_F(MeshTest, EveryShapeIsAClosedSolidFacingOutwards) {
    // The volumes follow from the shapes: the capsule is a cylinder of height 1 and a sphere of
    // radius 1, so 3.14 + 4.19 = 7.33. The last case is 2 repeats times 4 mirror images of a unit
    // box; mirroring reverses the winding, so it also shows that this is put right.
    const std::pair<std::string, float> cases[] = {
        {R"("shape": "Box", "size": [1, 2, 3])", 6.0f},
        {R"("shape": "Box", "size": 2, "round": 0.2)", 7.8f},
        {R"("shape": "Sphere", "size": [2, 4, 2], "flat": true, "segments": 32)", 8.38f},
        {R"("shape": "Cylinder", "size": [2, 1, 2], "round": 0.05, "segments": 32)", 3.14f},
        {R"("shape": "Cone", "size": [2, 3, 2], "segments": 32)", 3.14f},
        {R"("shape": "Capsule", "size": [2, 3, 2], "segments": 32)", 7.33f},
        {R"("shape": "Torus", "size": [5, 1, 5], "segments": 32)", 8.9f},
        {R"("shape": "Lathe", "profile": [[0, 1], [1, 1], [1, 0], [0, 0]], "segments": 32)", 3.14f},
        {R"("shape": "Extrusion", "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "round": 0.02)", 3.0f},
        {R"("shape": "Tube", "path": [[0, 0, 0], [0, -5, 0], [5, -10, 0]], "radii": 0.5, "steps": 6, "segments": 32)",
         10.0f},
        {R"("shape": "Box", "position": [2, 2, 0], "mirror": "xy", "repeat": {"count": 2, "step": [0, 0, 3]})", 8.0f},
    };
    for (const auto& [part, volume] : cases) {
        SCOPED_TRACE(part);
        const Mesh& mesh = *Show("{" + part + "}").GetMesh();
        // The 3 percent covers the loss from flat segments standing in for curves.
        EXPECT_NEAR(Volume(mesh.Geometry()), volume, volume * 0.03f);
        for (const MeshDetail detail : {MeshDetail::Full, MeshDetail::Reduced, MeshDetail::Silhouette}) {
            EXPECT_EQ(InwardNormals(mesh.Geometry(detail)), 0);
            // Coarser levels may lose up to a quarter of the volume but may not turn any face
            // round.
            EXPECT_GT(Volume(mesh.Geometry(detail)), volume * 0.75f);
        }
    }
}

TEST_F(MeshTest, PartsFollowTheirParentAndAreGroupedBySlot) {
    const MeshRenderer& renderer = Show(R"(
        {"slot": 2, "color": "#ff0000", "rotation": [0, 90, 0], "parts": [{"shape": "Box", "position": [0, 0, 4]}]},
        {"shape": "Box"}, {"shape": "Box", "slot": 2})");
    const MeshGeometry& mesh = renderer.GetMesh()->Geometry();

    ASSERT_EQ(mesh.sections.size(), 2u);
    EXPECT_EQ(mesh.sections[1].slot, 2);
    // Slot 2 gathers two boxes, although the one in slot 0 is listed between them.
    EXPECT_EQ(mesh.sections[1].count, mesh.sections[0].count * 2);
    // The box names neither slot nor colour and takes both from its parent.
    EXPECT_EQ(mesh.vertices[mesh.indices[mesh.sections[1].first]].color, (Color{1, 0, 0, 1}));
    renderer.Host().SetPosition({0, 10, 0});
    // The parent's turn carries the box from z = 4 to x = 4, and half its size makes 4.5.
    EXPECT_TRUE(Near(renderer.WorldBounds().max, {4.5f, 10.5f, 0.5f}));
}

TEST_F(MeshTest, ShapesThatCannotBeBuiltAreContentErrors) {
    // In turn: no profile, an outline of two points, three radii for two path points, an unknown
    // mirror axis and a negative slot.
    for (const char* part : {R"({"shape": "Lathe"})", R"({"shape": "Extrusion", "outline": [[0, 0], [1, 1]]})",
                             R"({"shape": "Tube", "path": [[0, 0, 0], [0, 1, 0]], "radii": [1, 2, 3]})",
                             R"({"shape": "Box", "mirror": "w"})", R"({"shape": "Box", "slot": -1})"}) {
        EXPECT_THROW(Show(part), ContentError) << part;
    }
    // A blend shape has to be built from the same kind of part as the mesh it deforms.
    EXPECT_THROW(Show(R"({"shape": "Box"})", R"(, "blendShapes": [{"parts": [{"shape": "Cone"}]}])"), ContentError);
}

TEST_F(MeshTest, ABlendShapeMayOpenAPointAndSharpenACorner) {
    const MeshRenderer& renderer =
        Show(R"({"shape": "Lathe", "profile": [[0, 0], [1, 0], [0.5, 1], [0, 2]]})",
             R"(, "blendShapes": [{"parts": [{"shape": "Lathe", "profile": [[0, 0], [3, 0], [3, 1], [1, 1]]}]}])");
    Mesh blended;
    blended.SetBlended(*renderer.GetMesh(), std::array{50.0f});
    // Halfway, (1, 0) and (3, 0) give radius 2, and (0, 2) and (1, 1) give height 1.5. The tip, a
    // single point at first, opens to a ring of radius 0.5.
    EXPECT_TRUE(Near(blended.LocalBounds().max, {2.0f, 1.5f, 2.0f}));
}

TEST_F(MeshTest, GeometryFromCodeIsSmoothAcrossASeam) {
    // A roof whose two slopes share no vertices.
    const std::vector<Vector3> positions{{-1, 0, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 1}};
    Mesh mesh;
    // The last triangle has no area. It must not spoil the normal of vertex 0, which it uses.
    mesh.SetGeometry(positions, {}, std::array{0, 1, 2, 3, 4, 5, 0, 0, 0});

    EXPECT_TRUE(Near(mesh.Vertices()[0].normal, Vector3{-1, 1, 0}.Normalized()));
    // Vertices 2 and 4 share a position on the ridge, so the slopes' normals are averaged to
    // straight up.
    EXPECT_TRUE(Near(mesh.Vertices()[2].normal, Vector3::Up));
    EXPECT_TRUE(Near(mesh.Vertices()[4].normal, Vector3::Up));
    // Six positions allow indices up to 5.
    EXPECT_THROW(mesh.SetGeometry(positions, {}, std::array{0, 1, 6}), std::invalid_argument);
}

TEST_F(MeshTest, AMaterialInstanceBelongsToOneRenderer) {
    MeshRenderer& renderer = Show(R"({"shape": "Box"})");
    const MaterialPtr shared = Assets::Load<Material>("Materials/Lit");
    renderer.SetMaterials({shared, shared});
    const MaterialPtr instance = renderer.MaterialInstance(1);
    instance->SetFloat("_Fill", 0.5f);

    MeshRenderer& copy = Instantiate<MeshRenderer>(renderer.Host());
    copy.MaterialInstance(1)->SetFloat("_Fill", 0.25f);
    // Giving a renderer back its own shared materials must not discard the instance it has made.
    renderer.SetMaterials(renderer.SharedMaterials());

    EXPECT_EQ(renderer.MaterialInstance(1), instance);
    EXPECT_EQ(instance->GetFloat("_Fill"), 0.5f);
    // Assigning the slot anew drops the old instance, so the next write needs a fresh one and may
    // not land in the shared material.
    renderer.SetMaterial(shared, 1);
    renderer.MaterialInstance(1)->SetFloat("_Fill", 1.0f);
    EXPECT_EQ(shared->GetFloat("_Fill"), 0.0f);
}

} // namespace
