/*
 * Plays a small controller of three states and checks where the jaw ends up and how often the
 * event fires.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace {

using namespace Engine;
using namespace Testing;

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, TriggersFlagsAndEventsDriveClipsRelativeToTheAuthoredPose) {
    Probe::Install();
    GameObject& head = Spawn(R"({"Probe": {}, "children": [{"name": "Jaw", "position": [0, 1, 0]}],
        "Animator": {"controller": {
            "states": [{"name": "Idle", "loop": true},
                       {"name": "Open", "length": 0.2, "tracks": [{"target": "Jaw", "keys": [[0, 0], [0.2, [0, 0, 2]]]}]},
                       {"name": "Bite", "length": 0.2, "next": "Idle", "events": [{"time": 0.2, "call": "Poke"}]}],
            "transitions": [{"to": "Open", "flag": "IsOpen"}, {"from": "Open", "to": "Bite", "trigger": "Bite"}]}}})");
    Animator& animator = head.RequireComponent<Animator>();
    // The transition to Open names no source state, so the flag alone leads there from Idle. Open
    // does not loop and holds its last key, whose offset of 2 in z is added to the authored (0, 1,
    // 0).
    animator.SetBool("IsOpen", true);
    StepSeconds(1.0f);
    EXPECT_TRUE(Near(head.Child(0).LocalPosition(), {0, 1, 2}));

    // The flag must fall first, or Idle would lead straight back to Open after the bite.
    animator.SetBool("IsOpen", false);
    animator.SetTrigger("Bite");
    StepSeconds(1.0f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // The event sits at the very end of the clip, at 0.2 of 0.2, and must still fire exactly once.
    EXPECT_EQ(head.RequireComponent<Probe>().number, 1);
    EXPECT_TRUE(Near(head.Child(0).LocalPosition(), {0, 1, 0}));
}

} // namespace
