/*
 * Spawns effects and a road row from JSON, steps frames and checks when a pooled effect is
 * switched off, when a self-playing one is destroyed, and where the blobs of a row end up.
 */
#include "engine/scene/Scenes.h"
#include "levels/road/Food.h"
#include "levels/visuals/Vfx.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace LevelElements;
using Testing::Near;

namespace {

using VisualsTest = Testing::EngineTest;

TEST_F(VisualsTest, APooledEffectIsReleasedOnceAndInRealTime) {
    GameObject& object = Spawn(R"({ "scale": 0.5, "ParticleSystem": {}, "Vfx": { "shouldUsePool": true } })");
    Vfx& effect = object.RequireComponent<Vfx>();
    Time::SetScale(0.1f);

    effect.SetSize(4, true).Play();
    StepSeconds(0.5f);
    // Played again at 0.5 s, while the first release is still pending, the effect must keep a
    // single release. The object is off by 1.1 s, and no leftover release may hit the next use.
    effect.Play();
    StepSeconds(0.6f);
    EXPECT_FALSE(object.IsActiveSelf());

    object.SetActive(true);
    effect.SetSize(2, true);
    StepSeconds(1.0f);
    EXPECT_TRUE(object.IsActiveSelf()) << "the second release cut the next use short";
    // The spawned scale of 0.5 times size 2 gives 1. Multiplying onto the size 4 of the first use
    // would give 4.
    EXPECT_TRUE(Near(object.LocalScale(), Vector3::One));
}

TEST_F(VisualsTest, AnEffectThatPlaysItselfAlsoRemovesItself) {
    const Ref<GameObject> object = Spawn(R"({ "ParticleSystem": {}, "Vfx": { "playOnEnable": true } })");
    StepSeconds(0.9f);
    EXPECT_TRUE(object.IsAlive());
    StepSeconds(0.2f);
    EXPECT_FALSE(object.IsAlive());
}

TEST_F(VisualsTest, BlobsAreLaidEvenlyWhereTheRowIsPlaced) {
    Spawn(R"({ "template": "Prefabs/Road/FoodRow", "position": [1, 0, 20],
        "BezierPath": { "points": [[0, 0, 0], [0, 0, 7]] }, "BlobsPathGenerator": { "distanceBetweenNodes": 2 } })");

    const std::vector<Food*> blobs = Scenes::FindAll<Food>();
    ASSERT_EQ(blobs.size(), 3u);
    EXPECT_TRUE(Near(blobs[0]->Host().Position(), {1, 0, 20}));
    // A path of length 7 at spacing 2 takes three blobs, at 0, 2 and 4 from its start, so a row at
    // z 20 has its last one at 24.
    EXPECT_TRUE(Near(blobs[2]->Host().Position(), {1, 0, 24}));
}

} // namespace
