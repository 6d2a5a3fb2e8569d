/*
 * Checks what images and labels draw by collecting their quads instead of sending them to a
 * screen. The fixture draws its overlay into a recorder and measures the quads' areas and colours.
 * Text layout is checked apart from the canvas, by calling it with a real font and looking at
 * where the glyphs land.
 */
#include "app/Folders.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "support/EngineTest.h"

#include <set>

namespace {

using namespace Engine;

// Keeps corners and colours only. Texture, layer and clip are dropped, so areas are measured
// before any clipping.
struct QuadRecorder final : ScreenQuads {
    void Add(const Texture*, const Quad& quad) override { quads.push_back(quad); }
    void BeginLayer(int) override {}
    void SetClip(std::optional<Rect>) override {}

    std::vector<Quad> quads;
};

float AreaOf(const Quad& quad) {
    // Half the cross product of the diagonals. For 200 by 100 they are (200, 100) and (-200, 100),
    // giving 40000 / 2 = 20000. It also holds for a quad folded into a triangle, and the magnitude
    // makes the winding direction irrelevant. The corners must run around the outline.
    return Cross(quad[2].position - quad[0].position, quad[3].position - quad[1].position).Magnitude() / 2;
}

class GraphicsTest : public Testing::EngineTest {
protected:
    std::vector<Quad> Draw() {
        QuadRecorder recorder;
        overlay.DrawScreen(recorder);
        return recorder.quads;
    }

    // The object is destroyed after drawing, so the next case does not find its quads in the list.
    std::vector<Quad> DrawAlone(const std::string& json) {
        GameObject& object = Spawn(json, &canvas);
        const std::vector<Quad> quads = Draw();
        Destroy(object);
        return quads;
    }

    UiOverlay overlay{App::FontFolder()};
    GameObject& canvas = Spawn(R"({"Canvas": {}})");
};

TEST_F(GraphicsTest, ImagesCoverWhatTheirFillAndSlicesSay) {
    Assets::Provide("Test/Frame.svg", R"(<svg width="40" height="40" data-border="10"></svg>)");
    const struct {
        const char* image;
        float area;
        float firstQuadArea;
    } cases[] = {
        {R"("fill": "FromTop", "fillAmount": 0.25)", 5000, 5000},
        {R"("fill": "Radial", "fillAmount": 0.375)", 7500, 2500},
        {R"("sprite": "Test/Frame")", 20000, 100},
        {R"("sprite": "Test/Frame", "borderScale": 20)", 20000, 2500},
        {R"("sprite": "Test/Frame", "fill": "FromLeft", "fillAmount": 0.02)", 400, 40},
        {R"("sprite": "Test/Frame", "preserveAspect": true)", 10000, 100},
    };
    for (const auto& [image, area, firstQuadArea] : cases) {
        const auto quads =
            DrawAlone(fmt::format(R"({{"RectTransform": {{"size": [200, 100]}}, "Image": {{{}}}}})", image));
        float total = 0.0f;
        for (const Quad& quad : quads) {
            total += AreaOf(quad);
        }
        EXPECT_NEAR(total, area, 1.0f) << image;
        EXPECT_NEAR(AreaOf(quads.at(0)), firstQuadArea, 1.0f) << image;
    }
}

TEST_F(GraphicsTest, ALabelFollowsItsTextItsTagsAndItsGroup) {
    Text& text =
        Spawn(R"({"CanvasGroup": {"alpha": 0.5}, "Text": {"text": "old text"}})", &canvas).RequireComponent<Text>();
    // Eight characters, but the space draws no quad.
    ASSERT_EQ(Draw().size(), 7u);

    // The first "<" opens no tag and stays in the text, while the colour tags vanish from it. The
    // group's alpha of 0.5 still applies to the red digit.
    text.SetText("1<<color=#ff0000>2</color>3");
    const std::vector<Quad> quads = Draw();

    EXPECT_EQ(text.PlainText(), "1<23");
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[2][0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(quads[3][0].color, (Color{1, 1, 1, 0.5f}));
}

TEST(TextLayoutTest, WrapsAndShrinksIntoItsBox) {
    Font font(App::FontFolder());
    const Vector2 box{200, 200};
    const struct {
        const char* text;
        TextStyle style;
        std::size_t lines;
        bool isShrunk;
    } cases[] = {
        {"apple pear plum", {.size = 50, .wraps = true}, 3, false},
        {"apple pear plum", {.size = 50, .shrinksToFit = true}, 1, true},
        {"watermelons\nfig", {.size = 50, .wraps = true, .shrinksToFit = true}, 2, true},
        {"广告加载中", {.size = 50, .wraps = true}, 2, false},
        {"\xe5\xb9 \xff", {.size = 50}, 1, false},
    };
    for (const auto& [text, style, lines, isShrunk] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout = LayOutText(text, style, box, font);
        // Every distinct pen height counts as a line, so glyphs on one line must share exactly the
        // same y.
        std::set<float> baselines;
        for (const PlacedGlyph& placed : layout.glyphs) {
            baselines.insert(placed.pen.y);
            EXPECT_GE(placed.pen.x, 0.0f);
            // The advance is measured per unit of font size, hence the factor. It uses the
            // layout's size, which may be smaller than the style's.
            EXPECT_LE(placed.pen.x + placed.glyph->advance * layout.size, box.x);
        }
        EXPECT_EQ(baselines.size(), lines);
        EXPECT_EQ(layout.size < style.size, isShrunk);
    }
    EXPECT_FLOAT_EQ(font.GlyphOf(U'广').advance, 1.0f) << "a Chinese character is a full square, from the second font";
}

} // namespace
