/*
 * Checks the life of particle effects: playing and stopping as a group with child systems, and
 * starting over when an object is reused. Particles are counted after a known number of frames, or
 * read back as the quads submitted for drawing.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using ParticleSystemTest = Testing::EngineTest;

TEST_F(ParticleSystemTest, PlaysWithItsChildrenAndLeavesTheGamesRandomNumbersAlone) {
    GameObject& effect = Spawn(R"({"ParticleSystem": {"playOnEnable": false, "burst": 5, "lifetime": 0.5},
        "children": [{"ParticleSystem": {"playOnEnable": false, "loop": true, "rate": 60, "maxParticles": 20}}]})");
    ParticleSystem& burst = effect.RequireComponent<ParticleSystem>();
    ParticleSystem& stream = effect.Child(0).RequireComponent<ParticleSystem>();
    // A copy of the game's generator; if particles drew from the original, the next bits compared
    // at the end would differ.
    RandomStream untouched = Random();
    Step(5);
    EXPECT_FALSE(burst.IsPlaying());

    burst.Play();
    // A second Play while playing must not emit again, or the count would be 10.
    burst.Play();
    Step(10);
    EXPECT_EQ(burst.ParticleCount(), 5);
    EXPECT_NEAR(stream.ParticleCount(), 10, 1);

    StepSeconds(2.5f);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(stream.ParticleCount(), 20);

    // Stop still reaches the child after the parent has finished. The child counts as playing
    // until its last particles have died.
    burst.Stop();
    EXPECT_TRUE(stream.IsPlaying());
    StepSeconds(1.1f);
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(ParticleSystemTest, AReusedEffectStartsAfreshWhereItIsPlacedAfterActivation) {
    GameObject& effect = Spawn(R"({"ParticleSystem": {"burst": 1, "size": 10, "lifetime": 5}})");
    Step(3);
    effect.SetActive(false);
    effect.SetActive(true);
    effect.SetPosition({100, 200, 0});
    effect.SetLocalScale(Vector3::Uniform(2));
    Step();
    // The particle already emitted must stay behind at the old place.
    effect.SetPosition({500, 500, 0});
    Step();

    DrawList list;
    list.Begin(View::OfScreen());
    Renderer::SubmitScene(list);
    // Six vertices are one quad, so the particle from before the deactivation is gone.
    ASSERT_EQ(list.QuadVertices().size(), 6u);
    // Size 10 at scale 2 is 20 wide, so the corner lies 10 below and left of (100, 200).
    EXPECT_TRUE(Testing::Near(list.QuadVertices()[0].position, {90, 190, 0}));
}

} // namespace
