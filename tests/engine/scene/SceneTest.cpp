/*
 * Records the callbacks of small object trees as text and compares their exact order through
 * creation, activation, destruction and scene changes. Hooks, keyed by an entry such as A.Update,
 * run code in the middle of that callback, which is how the tests change the scene at awkward
 * moments. Taking the journal empties it, so each comparison covers only what happened since the
 * last one.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace Testing;

// B is active and C is not, so one tree covers both cases.
constexpr const char* Family = R"({"name": "A", "Probe": {}, "children": [
    {"name": "B", "Probe": {}}, {"name": "C", "active": false, "Probe": {}}]})";

class SceneTest : public EngineTest {
protected:
    Probe::Journal& journal = Probe::Install();
};

TEST_F(SceneTest, CreatesAllThenEnablesAllAndLeavesInactiveObjectsUntilActivated) {
    GameObject& a = Spawn(Family);
    EXPECT_EQ(journal.Take(), "A.Create B.Create A.Enable B.Enable");
    Step();
    EXPECT_EQ(journal.Take(), "A.Start B.Start A.Update B.Update");
    a.Find("C")->SetActive(true);
    a.SetActive(false);
    a.SetActive(true);
    Step();
    // C is created only on its first activation and started in the next frame. A and B are enabled
    // again but not started again.
    EXPECT_EQ(journal.Take(), "C.Create C.Enable A.Disable B.Disable C.Disable A.Enable B.Enable C.Enable C.Start "
                              "A.Update B.Update C.Update");
}

TEST_F(SceneTest, AnObjectThatHidesItselfWhenCreatedIsNotEnabledNorAreItsChildrenCreated) {
    // A is the only probe created by then, so Find returns it. B's turn to be created never comes.
    journal.hooks["A.Create"] = [] { Scenes::Find<Probe>()->Host().SetActive(false); };
    Spawn(Family);
    EXPECT_EQ(journal.Take(), "A.Create");
}

TEST_F(SceneTest, DestroyingFromItsOwnUpdateDisablesAtOnceAndFreesAtTheEndOfTheFrame) {
    const Ref<GameObject> a = Spawn(Family);
    journal.hooks["A.Update"] = [&] {
        Destroy(*a);
        // Destroying twice must not repeat any callback.
        Destroy(*a);
        EXPECT_EQ(Scenes::ObjectCount(), 0);
        EXPECT_EQ(Scenes::Find<Probe>(), nullptr);
        // The object no longer counts and cannot be found, yet stays readable until the frame
        // ends.
        EXPECT_EQ(a->Name(), "A");
    };
    journal.Take();
    Step();
    EXPECT_EQ(journal.Take(), "A.Start B.Start A.Update A.Disable B.Disable A.Destroy B.Destroy");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), NullReferenceError);
}

TEST_F(SceneTest, AChildMayDestroyItsParentWhileItIsBeingDestroyed) {
    GameObject& a = Spawn(Family);
    journal.hooks["B.Disable"] = [&] {
        Destroy(a);
        // What is spawned under a parent already destroyed gets no callbacks and is not counted.
        Spawn(Family, &a);
    };
    journal.Take();
    Destroy(*a.Find("B"));
    Step();
    // B is disabled only once, although its parent's destruction reaches it as well.
    EXPECT_EQ(journal.Take(), "B.Disable A.Disable A.Destroy B.Destroy");
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    Spawn(Family);
    journal.hooks["A.Update"] = [] { throw std::runtime_error("boom"); };
    Step();
    // A's exception must not keep B from its update in the same frame.
    EXPECT_THAT(journal.Take(), testing::EndsWith("A.Update B.Update"));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("boom")));
}

TEST_F(SceneTest, ChangingSceneFromACallbackDisablesAllThenDestroysAllAndIgnoresASecondLoad) {
    Assets::Provide("Scenes/One.json", R"({"children": [{"name": "A", "Probe": {}}, {"name": "B", "Probe": {}}]})");
    Assets::Provide("Scenes/Two.json", R"({"children": [{"name": "C", "Probe": {}}]})");
    runtime.Start("One");
    const Ref<GameObject> kept = GameObject::Create("Kept");
    kept->KeepAcrossScenes();
    journal.hooks["A.Update"] = [] {
        Scenes::LoadAsync("Two");
        // Ignored, not queued: five frames later the scene is still Two.
        Scenes::LoadAsync("One");
    };
    ASSERT_TRUE(StepUntil([] { return Scenes::CurrentName() == "Two"; }, 5));
    // Only the end is compared, as the number of updates before the load completes is left open.
    EXPECT_THAT(journal.Take(), testing::EndsWith("A.Disable B.Disable A.Destroy B.Destroy C.Create C.Enable"));
    Step(5);
    EXPECT_EQ(Scenes::CurrentName(), "Two");
    EXPECT_TRUE(kept);
    // The kept object and C.
    EXPECT_EQ(Scenes::ObjectCount(), 2);
}

TEST_F(SceneTest, BrokenContentMetWhileStartingReachesTheCaller) {
    Assets::Provide("Scenes/One.json", R"({"children": [{"name": "A", "Probe": {}}]})");
    journal.hooks["A.Create"] = [] { Assets::LoadAny("Configs/Missing"); };
    // Unlike an exception in an update, this is not just logged: Start passes it on.
    EXPECT_THROW(runtime.Start("One"), ContentError);
    // Nobody waits for this load, yet its failure must reach the caller too. It also shows that
    // Start can be called again after failing.
    journal.hooks["A.Create"] = [] { Assets::LoadAsync<Prefab>({"Levels/Missing"}); };
    EXPECT_THROW(runtime.Start("One"), ContentError);
}

TEST_F(SceneTest, PosesFollowTheParentAndSurviveReparenting) {
    GameObject& parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                                   "children": [{"position": [0, 0, 1]}]})");
    GameObject& child = parent.Child(0);
    // The offset of 1 is doubled by the scale and turned from z to x, giving 1 + 2 = 3.
    EXPECT_TRUE(Near(child.Position(), {3, 0, 0}));
    // The move is along the parent's own forward axis, which points to +x, and is not scaled.
    parent.Translate({0, 0, 1});
    EXPECT_TRUE(Near(child.Position(), {4, 0, 0}));
    child.SetParent(nullptr);
    EXPECT_TRUE(Near(child.LocalPosition(), {4, 0, 0}));
    EXPECT_TRUE(Near(child.Forward(), Vector3::Right));
    EXPECT_TRUE(Near(child.LocalScale(), {2, 2, 2}));

    // With a scale of zero the parent's transform has no inverse, so the local position cannot be
    // had by plain division.
    parent.SetLocalScale({});
    child.SetParent(&parent);
    EXPECT_TRUE(child.Position().IsFinite());
}

} // namespace
