/*
 * Tests how JSON content becomes live objects: templates with overrides, copies of living objects,
 * error messages, loading in the background, and plain records. Most tests build on one template
 * of two probes that refer to each other, which shows whether a reference leads into the new copy
 * or out to another object. Broken content must fail as a whole and name its place.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Records.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace Testing;

class ContentLoadingTest : public EngineTest {
protected:
    ContentLoadingTest() {
        Probe::Install();
        // The partners point at each other by relative path, and poking the outer probe acts on
        // its twin, whose number goes up by one.
        Assets::Provide("Test/Pair.json", R"({
            "Probe": {"number": 1, "mood": "Wild", "partner": "Twin", "onPoke": ["Twin.Poke"]},
            "children": [{"name": "Twin", "Probe": {"number": 2, "partner": ".."}}]})");
    }
};

TEST_F(ContentLoadingTest, NestedTemplatesTakeOverridesAndKeepTheirReferencesToThemselves) {
    const GameObject& root = Spawn(R"({"children": [
        {"template": "Test/Pair", "Probe": {"number": 5}, "overrides": {"Twin": {"Probe": {"number": 6}}}},
        {"template": "Test/Pair", "position": [0, 0, 1], "repeat": {"count": 2, "step": [0, 0, 3]}}]})");
    std::vector<int> numbers;
    for (const Probe* probe : root.GetComponentsInChildren<Probe>()) {
        numbers.push_back(probe->number);
        // Going to the partner and back must end at the same probe, which fails if a copy's
        // reference leads into another copy.
        EXPECT_EQ(probe->partner->partner, probe);
    }
    // The first pair takes both overrides; the repeated template gives two untouched pairs, the
    // second at z = 1 + 3 = 4. Fields that are not overridden, such as the mood, keep the
    // template's value.
    EXPECT_THAT(numbers, testing::ElementsAre(5, 6, 1, 2, 1, 2));
    EXPECT_EQ(root.Child(0).GetComponent<Probe>()->mood, Probe::Mood::Wild);
    EXPECT_TRUE(Near(root.Child(2).Position(), {0, 0, 4}));
}

TEST_F(ContentLoadingTest, ACopyOfALiveObjectRefersIntoItselfAndSharesWhatLiesOutside) {
    Probe& outsider = GameObject::Create("Outsider").AddComponent<Probe>();
    Probe& original = Instantiate<Probe>(Assets::Load<Prefab>("Test/Pair"));
    original.number = 9;
    // Now the twin refers to an object outside the copied tree, so the copy must share that object
    // instead of duplicating it.
    original.partner->partner = outsider;

    const Probe& copy = Instantiate<Probe>(original.Host());
    // The poke must reach the copy's own twin, raising it from 2 to 3, while the original's twin
    // stays at 2.
    copy.onPoke.Invoke();
    EXPECT_EQ(copy.number, 9);
    EXPECT_EQ(copy.partner->number, 3);
    EXPECT_EQ(original.partner->number, 2);
    EXPECT_EQ(copy.partner->partner, &outsider);
}

TEST_F(ContentLoadingTest, MistakesNameTheFileAndThePlaceAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "X", "Prob": {}})", "X: Prob: there is no such component"},
        {R"({"name": "X", "Probe": {"numbr": 1}})", "X: Probe.numbr: there is no such field"},
        {R"({"name": "X", "Probe": {"number": 1.5}})", "X: Probe.number: expected a whole number"},
        {R"({"name": "X", "Probe": {"mood": "Sad"}})", "X: Probe.mood: expected one of Calm Wild"},
        {R"({"name": "X", "Probe": {"partner": "Y"}})", "X: Probe.partner: there is no Probe at \"Y\""},
        {R"({"name": "X", "Probe": {"onPoke": ["X.Prod"]}})", "there is no action \"X.Prod\""},
        {R"({"name": "X", "layer": "Sky"})", "X.layer: there is no layer"},
        {R"({"name": "X", "template": "Test/Gone"})", "X.template: Test/Gone.json"},
        {R"({"name": "X", "template": "Test/Pair", "overrides": {"Y": {}}})", "there is no object \"Y\""},
        {R"({"name": "X",})", "line 1"},
    };
    for (const auto& [child, message] : cases) {
        EXPECT_THAT([&] { Spawn(fmt::format(R"({{"children": [{}]}})", child)); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("Test/Spawned"), testing::HasSubstr(message))));
        // Objects created before the mistake was found must be gone too.
        EXPECT_EQ(Scenes::ObjectCount(), 0);
    }
    // A template that contains itself must be reported as an error instead of being expanded
    // without end.
    Assets::Provide("Test/Loop.json", R"({"children": [{"template": "Test/Loop"}]})");
    EXPECT_THROW(Assets::LoadAny("Test/Loop"), ContentError);
}

TEST_F(ContentLoadingTest, ALoadByReferenceEndsLaterAndItsFailureIsLoggedOnce) {
    Assets::Provide("Test/Broken.json", R"({"Probe": {"partner": "Nobody"}})");
    AssetLoad<Prefab> good = Assets::LoadAsync<Prefab>({"Test/Pair"});
    int failures = 0;
    // Both requests for the same broken asset hear of the failure, yet the log gets a single
    // error.
    for (int i = 0; i < 2; ++i) {
        Assets::LoadAsync<Prefab>({"Test/Broken"}).OnCompleted(&owner, [&](auto load) {
            failures += !load.Succeeded();
        });
    }
    // No frame has run since the request, so even a good asset cannot be ready.
    EXPECT_FALSE(good.IsDone());
    Step(3);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    // A held prefab stays usable after the load that delivered it has been released.
    const PrefabPtr held = good.Result();
    good.Release();
    EXPECT_EQ(Instantiate<Probe>(held).number, 1);
}

struct Record {
    // One description serves both writing and reading; the names given here are the JSON keys,
    // written in this order.
    void Describe(Fields& fields) { fields("Items", items)("Time", time); }

    std::vector<std::string> items;
    float time = 0.1f;
};

TEST(RecordsTest, RoundTripAndRefuseDamagedText) {
    const std::string text = R"({"Items":["a\"b"],"Time":0.1})";
    EXPECT_EQ(ToJson(Record{{"a\"b"}}), text);
    // Unknown keys are skipped, so text with additional fields can still be read.
    EXPECT_EQ(FromJson<Record>(R"({"Other": 1, "Items": ["x"]})")->items.at(0), "x");
    // Damage means text cut off, a wrong type for a field or for the whole, nesting 100000 deep,
    // which must not exhaust the stack, and a number too large for a float.
    for (const std::string& damaged : {text.substr(0, 12), std::string(R"({"Items": 3})"), std::string("[]"),
                                       std::string(100000, '['), std::string(R"({"Time": 1e300})")}) {
        EXPECT_FALSE(FromJson<Record>(damaged)) << damaged.substr(0, 20);
    }
}

} // namespace
