/*
 * Loads the shipped content to find broken files and dangling references. The first test loads
 * each listed file, then instantiates each template by itself; the second follows the paths in the
 * main config.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

using ShippedContentTest = Testing::EngineTest;

TEST_F(ShippedContentTest, EveryFileLoadsAndEveryTemplateCanBeInstantiated) {
    std::vector<std::string> templates;
    // The text of all templates together, searched below to learn whether one template places
    // another.
    std::string allTemplates;
    for (const std::string& path : Assets::List()) {
        if (std::dynamic_pointer_cast<Prefab>(Assets::LoadAny(path))) {
            templates.push_back(path);
            allTemplates += Assets::ReadJson(path).ToString();
        }
    }
    // With no templates the loop below would pass without checking anything.
    ASSERT_FALSE(templates.empty());

    // Under an inactive parent, since most components need a running game to come to life.
    GameObject& shelf = Spawn(R"({"active": false})");
    for (const std::string& path : templates) {
        try {
            Destroy(Instantiate(Assets::Load<Prefab>(path), &shelf));
        } catch (const ContentError& error) {
            // A panel may refer to its neighbours in the template that places it, and is checked there.
            const bool isPlaced = allTemplates.find(fmt::format(R"("template":"{}")", path)) != std::string::npos;
            // A failure is excused when both hold: another template places this one, and the
            // message points at a spot inside the content. Otherwise the error is reported.
            const bool lacksNeighbour = std::string_view(error.what()).find(" at \"") != std::string_view::npos;
            EXPECT_TRUE(isPlaced && lacksNeighbour) << error.what();
        }
        Step();
    }
}

TEST_F(ShippedContentTest, EveryLevelArenaAndStyleThatIsListedExists) {
    const Json config = Assets::ReadJson("Configs/GameConfig");
    // A copy, because the debug level and the listed levels are added to it.
    std::vector<Json> references = config["styleConfig"]["styles"].Items();
    references.push_back(config["debugLevel"]);
    for (const char* key : {"baseLevels", "loopLevels", "baseCrusherLevels", "loopCrusherLevels"}) {
        const Json list = Assets::ReadJson(config[key].AsString());
        // An empty list adds no references, so it would go unnoticed by the check below.
        EXPECT_FALSE(list["levels"].Items().empty()) << key;
        references.insert(references.end(), list["levels"].Items().begin(), list["levels"].Items().end());
    }
    for (const Json& reference : references) {
        EXPECT_TRUE(Assets::Exists(reference.AsString())) << reference.ToString();
    }
}

} // namespace
