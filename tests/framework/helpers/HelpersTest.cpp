/*
 * Pins down exact results of the number, range and CSV helpers with plain calls, then checks on a
 * spawned scene that masking and clipping touch only the renderers they list. Only the last test
 * needs the engine fixture, because its components do their work in a running scene.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/helpers/CsvReader.h"
#include "framework/helpers/MathHelper.h"
#include "framework/helpers/SimpleRect.h"
#include "framework/helpers/StringEx.h"
#include "support/EngineTest.h"

#include <climits>

namespace {

using namespace Engine;
using namespace Infrastructure;
using testing::ElementsAre;

TEST(StringEx, KiloShortensAndRoundsHalvesUp) {
    // The cases sit on the edges of the format. 1005 is 1.005 thousand and rounds up to 1.01K,
    // 9999 rounds to 10.00K with both decimals kept, and 15000 drops its decimals. 250999 gives
    // 250K, cut and not rounded. INT_MIN is not shortened but written out in dotted groups.
    const std::pair<int, const char*> cases[] = {{0, "0"},
                                                 {999, "999"},
                                                 {1000, "1.00K"},
                                                 {1005, "1.01K"},
                                                 {1234, "1.23K"},
                                                 {9999, "10.00K"},
                                                 {15000, "15K"},
                                                 {15400, "15.4K"},
                                                 {99999, "100K"},
                                                 {100000, "100K"},
                                                 {250999, "250K"},
                                                 {1234567, "1.23KK"},
                                                 {INT_MAX, "2.15KKK"},
                                                 {INT_MIN, "-2.147.483.648"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(StringEx::Kilo(number), text);
    }
}

TEST(MathHelper, RemapStaysWithinTheOutputRange) {
    // 20 lies beyond the input range 0 to 10, so the result is held at the upper output, 7.
    EXPECT_FLOAT_EQ(MathHelper::Remap(0, 10, 5, 7, 20), 7);
    // A reversed input range works too: 2.5 is three quarters of the way from 10 to 0, and 5 +
    // 0.75 * 2 = 6.5.
    EXPECT_FLOAT_EQ(MathHelper::Remap(10, 0, 5, 7, 2.5f), 6.5f);
    // An input range of no width gives the start of the output instead of a division by zero.
    EXPECT_FLOAT_EQ(MathHelper::Remap(3, 3, 5, 7, 3), 5);
    // Four samples 0.5 apart fall at 0, 0.5, 1 and 1.5; they map to x 2, 3 and 4, and the last is
    // held at 4.
    EXPECT_THAT((SimpleRect{{2, 0}, {4, 1}}.GetMapXArray(4, 0.5f)), ElementsAre(2, 3, 4, 4));
}

TEST(CsvReader, SplitsAtLineBreaksOutsideQuotes) {
    // A line break outside quotes leaves an empty entry between the two lines.
    EXPECT_THAT(CsvReader::SplitCsvLine("A:B\nC:D"), ElementsAre("A:B", "", "C:D"));
    // The comma before a space stays in its field, while the one before the line break ends it.
    EXPECT_THAT(CsvReader::SplitCsvLine("a, b,\r\n"), ElementsAre("a, b", "", ""));
    // Inside quotes a line break is kept and a doubled quote becomes a single one.
    EXPECT_THAT(CsvReader::SplitCsvLine("\"say \"\"hi\"\"\nnow\",x"), ElementsAre("say \"\"hi\"\"\nnow", "x"));
    // A quote that is never closed counts as plain text, so the line break splits again.
    EXPECT_THAT(CsvReader::SplitCsvLine("\"open\nx"), ElementsAre("\"open", "", "x"));
}

using RenderHelpers = Testing::EngineTest;

TEST_F(RenderHelpers, ChangeOnlyTheListedRenderers) {
    const GameObject& root = Spawn(R"({"position": [0, 2, 0],
        "MaskObject": {"maskedObjects": ["Listed"]}, "ClippingPlane": {"clippedObjects": ["Listed"]}, "children": [
        {"name": "Listed", "MeshRenderer": {"materials": ["Materials/Lit"]}},
        {"name": "Other", "MeshRenderer": {"materials": ["Materials/Lit"]}}]})");
    Step();

    const MaterialPtr listed = root.Child(0).RequireComponent<MeshRenderer>().SharedMaterial();
    EXPECT_EQ(listed->RenderQueue(), 3002);
    // The plane faces up, and w is minus its height along that normal: the root stands at y 2,
    // which gives -2.
    EXPECT_FLOAT_EQ(listed->GetVector("_Plane").y, 1);
    EXPECT_FLOAT_EQ(listed->GetVector("_Plane").w, -2);
    // Both renderers start from the same material, so the default queue here shows that the shared
    // asset was left alone.
    EXPECT_EQ(root.Child(1).RequireComponent<MeshRenderer>().SharedMaterial()->RenderQueue(), Material::OpaqueQueue);
}

} // namespace
