/*
 * Draws small scenes to an off-screen surface and compares single pixels with colours worked out
 * by hand. Tests place boxes or full-screen walls before the fixture's camera, then Seen draws,
 * captures and samples one spot. Each call to Seen draws anew, so changes made between two calls
 * show without stepping a frame.
 */
#include "engine/render/Display.h"

#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderSettings.h"
#include "support/EngineTest.h"

using namespace Engine;
using Testing::Near;

namespace {

constexpr Vector3 Red{1, 0, 0};
constexpr Vector3 Green{0, 1, 0};
constexpr Vector3 Blue{0, 0, 1};
// The allowance per channel, about 13 of 255. It also absorbs that an alpha of 80 in hexadecimal
// is 128/255 and not quite a half.
constexpr float Shade = 0.05f;

/// The camera looks along +z from the origin. The surface is wider than the picture, which is 90x160.
class DisplayTest : public Testing::EngineTest {
protected:
    DisplayTest() : camera(Spawn(R"({"Camera": {}})")), display({.width = 200, .height = 160, .isOffScreen = true}) {}

    // The material text is a run of JSON members without outer braces, as it is pasted in behind
    // the class member.
    MeshRenderer& Box(Vector3 position, Vector3 size, const std::string& material) {
        GameObject& box = Spawn(R"({"MeshRenderer": {"mesh": {"class": "Mesh", "parts": [{"shape": "Box"}]},
                                    "materials": [{"class": "Material", )" +
                                material + "}]}}");
        box.SetPosition(position);
        box.SetLocalScale(size);
        return box.RequireComponent<MeshRenderer>();
    }

    MeshRenderer& Wall(float z, const std::string& color) {
        // 40 units across fills the view at the distances used here, so a wall serves as a
        // backdrop.
        return Box({0, 0, z}, {40, 40, 0.1f}, R"("shader": "Unlit", "color": ")" + color + '"');
    }

    /// Draws, and reads the colour at these shares of the picture from its bottom left.
    Vector3 Seen(float x = 0.5f, float y = 0.5f, Overlay* overlay = nullptr) {
        display.Draw(overlay);
        const Bitmap picture = display.Capture();
        // Rows run from the top, so y is flipped: 0.25 reads row 120 of 160. A y of 0 would give
        // row 160, past the end, and at() would throw; x must stay below 1 or it reads into the
        // next row.
        const int row = static_cast<int>((1.0f - y) * static_cast<float>(picture.height));
        const int column = static_cast<int>(x * static_cast<float>(picture.width));
        const std::uint8_t* pixel = &picture.pixels.at((row * picture.width + column) * Bitmap::Channels);
        return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
    }

    GameObject& camera;
    Display display;
};

TEST_F(DisplayTest, BlendsFromBackToFrontAndFogsByDistance) {
    Wall(4, "#ff000080");
    Wall(6, "#00ff0080");
    Wall(8, "#0000ff");
    Wall(10, "#ffffff80");
    // Green over blue gives (0, 0.5, 0.5), and red over that (0.5, 0.25, 0.25). The white wall is
    // hidden by the opaque blue one.
    EXPECT_TRUE(Near(Seen(), {0.5f, 0.25f, 0.25f}, Shade));

    RenderSettings::Current() = {.isFogEnabled = true, .fogColor = Color::Black, .fogStart = 4.0f, .fogEnd = 12.0f};
    // Fog is 0 at distance 4, a quarter at 6 and a half at 8. Green falls to 0.25 * 0.75 = 0.19
    // and blue to 0.25 * 0.5 = 0.125.
    EXPECT_TRUE(Near(Seen(), {0.5f, 0.19f, 0.125f}, Shade));
}

TEST_F(DisplayTest, ShaderPropertiesActOnTheUpperHalfOfABox) {
    Wall(9, "#0000ff");
    // Ends in a comma because the case's own members are appended. With a black base, the red can
    // come only from the emission.
    const std::string flat = R"("color": "#000000", "colors": {"_Emission": "#ff0000", "_EmptyColor": "#ffffff"}, )";
    for (const char* material :
         {R"("shader": "Dissolve", "floats": {"_Fill": 0.5})", R"("shader": "Reveal", "floats": {"_Blend": 0.5})",
          R"("vectors": {"_Plane": [0, -1, 0, 0]})"}) {
        SCOPED_TRACE(material);
        MeshRenderer& box = Box({0, 0, 5}, {2, 4, 0.1f}, flat + material);
        EXPECT_TRUE(Near(Seen(0.5f, 0.25f), Red, Shade));
        // Only the blue channel is tested, which is full in both the wall's blue and the white of
        // _EmptyColor.
        EXPECT_GT(Seen(0.5f, 0.75f).z, 0.5f);
        // The next material must be seen alone.
        Destroy(box.Host());
    }
}

TEST_F(DisplayTest, ACasterOutOfViewShadesTheGround) {
    camera.SetPosition({0, 6, 0});
    camera.SetEulerAngles({90, 0, 0});
    Box({0, -0.5f, 0}, {40, 1, 40}, R"("color": "#ffffff")");
    const float sunlit = Seen().x;
    const int triangles = display.TriangleCount();

    // On the line from the origin along the light direction, so its shadow falls on the spot in
    // the middle of the picture.
    MeshRenderer& caster = Box(RenderSettings::Current().lightDirection * 9.0f, Vector3::One, R"("color": "#ffffff")");
    EXPECT_LT(Seen().x, sunlit - 0.2f);
    EXPECT_NEAR(Seen(0.5f, 0.9f).x, sunlit, Shade);

    caster.SetCastsShadow(false);
    EXPECT_NEAR(Seen().x, sunlit, Shade);
    // The same count as before the caster existed: being out of view, it adds nothing once it
    // casts no shadow.
    EXPECT_EQ(display.TriangleCount(), triangles);
}

TEST_F(DisplayTest, TexturesStandUprightAndFollowAChangedMesh) {
    Assets::Provide("Flag.svg", R"(<svg width="8" height="8" xmlns="http://www.w3.org/2000/svg">
        <rect width="8" height="4" fill="#f00"/><rect y="4" width="8" height="4" fill="#0f0"/></svg>)");
    MeshRenderer& flag = Box({0, 0, 5}, Vector3::One, R"("shader": "Unlit", "texture": "Flag")");
    Wall(9, "#0000ff");
    // An empty mesh of its own, which the loop then refills in place.
    flag.SetMesh(std::make_shared<Mesh>());
    // The second pass moves the triangle out of view. Blue everywhere shows that neither old
    // vertices nor old bounds are still in use.
    for (const float x : {0.0f, 50.0f}) {
        flag.GetMesh()->SetGeometry(std::vector<Vector3>{{x - 2, -2, 0}, {x, 2, 0}, {x + 2, -2, 0}},
                                    std::vector<Vector2>{{0, 0}, {0.5f, 1}, {1, 0}}, std::array{0, 1, 2});
        EXPECT_TRUE(Near(Seen(0.5f, 0.65f), x == 0.0f ? Red : Blue, Shade));
        EXPECT_TRUE(Near(Seen(0.5f, 0.35f), x == 0.0f ? Green : Blue, Shade));
    }
}

TEST_F(DisplayTest, AScreenModelComesBetweenTheLayersOfTheUi) {
    struct TwoLayers final : Overlay {
        void DrawWorld(WorldQuads&) override {}
        void DrawScreen(ScreenQuads& quads) override {
            const auto cover = [&](Color c) {
                // The overlay's coordinates span 1080 by 1920, whatever the size of the picture.
                quads.Add(nullptr, {{{{0, 0}, {}, c}, {{0, 1920}, {}, c}, {{1080, 1920}, {}, c}, {{1080, 0}, {}, c}}});
            };
            quads.BeginLayer(0);
            cover({0, 0, 1, 1});
            quads.BeginLayer(1);
            quads.SetClip(Rect{{0, 0}, {540, 1920}});
            cover({0, 1, 0, 1});
        }
    } ui;
    GameObject& model = Spawn(R"({"ScreenModel": {}})");
    Box({540, 960, 0}, Vector3::Uniform(500), R"("shader": "Unlit", "color": "#ff0000")").Host().SetParent(&model);

    // The model spans x from 290 to 790. The samples are at 432, under the clipped green layer, at
    // 648, where the model covers blue, and at 972, beside the model.
    EXPECT_TRUE(Near(Seen(0.4f, 0.5f, &ui), Green, Shade));
    EXPECT_TRUE(Near(Seen(0.6f, 0.5f, &ui), Red, Shade));
    EXPECT_TRUE(Near(Seen(0.9f, 0.5f, &ui), Blue, Shade));
}

TEST_F(DisplayTest, TheScreenIsFittedToTheWindow) {
    display.Draw(nullptr);
    EXPECT_EQ(display.Capture().width, 90);
    // The picture is centred, with a margin of (200 - 90) / 2 = 55 on either side. Window y runs
    // down and screen y runs up, so 120 of 160 becomes 1920 * 0.25 = 480.
    EXPECT_TRUE(Near(Vector3::FromXY(display.WindowToScreen({55, 0})), {0, 1920, 0}, 0.1f));
    EXPECT_TRUE(Near(Vector3::FromXY(display.WindowToScreen({145, 120})), {1080, 480, 0}, 0.1f));
    EXPECT_THROW(display.SavePng("/no/such/folder/shot.png"), std::runtime_error);
}

} // namespace
