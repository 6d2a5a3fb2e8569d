/*
 * Checks trigger contacts, casts and overlap queries against simple shapes whose distances can be
 * added up by hand. Contacts are read from the journal that probes write, where an entry names the
 * listener and then the other side. Casts and overlaps are asked without stepping, so they must
 * work from the poses as they are at that moment.
 */
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <regex>

namespace {

using namespace Engine;
using namespace Testing;

class PhysicsTest : public EngineTest {
protected:
    /// Steps and returns the contacts that were heard of.
    std::string Contacts() {
        // Entries from spawning are dropped first, since Create and Enable are not filtered out
        // below.
        journal.Take();
        Step();
        // The space before a removed entry goes with it. A contact that followed an update would
        // keep its leading space, so the comparisons also require contacts to come first.
        return std::regex_replace(journal.Take(), std::regex(R"( ?\w+\.(Start|Update|Disable|Destroy))"), "");
    }

    GameObject& Trigger(std::string_view name, std::string_view layer, float z) {
        return Spawn(fmt::format(
            R"({{"name": "{}", "layer": "{}", "position": [0, 0, {}], "BoxCollider": {{"isTrigger": true}}, "Probe": {{}}}})",
            name, layer, z));
    }

    GameObject& Body() {
        // The child has a collider but no Rigidbody or Probe, so its contacts can be heard only
        // through the root.
        return Spawn(R"({"name": "Snake", "layer": "Player", "Rigidbody": {}, "BoxCollider": {}, "Probe": {},
            "children": [{"name": "Tail", "layer": "SnakePart", "position": [0, 0, -5], "BoxCollider": {}}]})");
    }

    Probe::Journal& journal = Probe::Install();
};

TEST_F(PhysicsTest, AChildCollidersContactReachesItsBodyWhenTheLayersAllowIt) {
    GameObject& snake = Body();
    Trigger("Saw", "Damagers", 15);
    Trigger("Gate", "Gates", 15);
    Step();
    // This puts the tail at 20 - 5 = 15, on both triggers, while the root's own box is clear of
    // them. The gate stays silent because of its layer.
    snake.SetPosition({0, 0, 20});
    EXPECT_EQ(Contacts(), "Snake.EnterSaw Saw.EnterTail");
    EXPECT_EQ(Contacts(), "");
    snake.SetPosition({0, 0, 30});
    EXPECT_EQ(Contacts(), "Snake.ExitSaw Saw.ExitTail");
}

TEST_F(PhysicsTest, AColliderThatIsSwitchedOffGivesNoMoreContacts) {
    GameObject& snake = Body();
    GameObject& first = Trigger("First", "Food", 10);
    GameObject& second = Trigger("Second", "Food", 10);
    // Runs in the middle of reporting, when contacts with both triggers are due. Neither First's
    // own entry nor any contact with Second may follow, and leaving later gives no exit.
    journal.hooks["Snake.EnterFirst"] = [&] {
        Destroy(first);
        second.GetComponent<Collider>()->SetEnabled(false);
    };
    Step();
    snake.SetPosition({0, 0, 10});
    EXPECT_EQ(Contacts(), "Snake.EnterFirst");
    snake.SetPosition({});
    EXPECT_EQ(Contacts(), "");
}

TEST_F(PhysicsTest, CastsSeeCurrentPosesAndIgnoreWhatTheyStartInside) {
    // Both shapes surround the origin, where the casts below begin.
    Spawn(R"({"BoxCollider": {"size": 4}, "SphereCollider": {}})");
    GameObject& wall = Spawn(R"({"position": [50, 0, 6], "BoxCollider": {}})");
    Spawn(R"({"position": [0, 0, 9], "SphereCollider": {"radius": 1}})");
    Spawn(R"({"position": [0, 0, -9], "CapsuleCollider": {}})");
    const LayerMask all = LayerMask::All();
    EXPECT_NEAR(Physics::Raycast({}, Vector3::Forward, 100, all)->distance, 8.0f, 1e-3f);
    // 9 less the capsule's radius of 0.5 and the cast box's half size of 0.1 is 8.4.
    EXPECT_NEAR(Physics::BoxCast({}, {0.1f, 0.1f, 0.1f}, Vector3::Back, {}, 100, all)->distance, 8.4f, 1e-2f);

    wall.SetPosition({0, 0, 6});
    // The centre line passes the wall, whose side is at x = 0.5, but the cast box reaches from
    // 0.45 to 0.65 and catches it. The distance is 6 - 0.5 - 0.1 = 5.4.
    const RaycastHit hit = Physics::BoxCast({0.55f, 0, 0}, {0.1f, 0.1f, 0.1f}, Vector3::Forward, {}, 100, all).value();
    EXPECT_EQ(&hit.collider->Host(), &wall);
    EXPECT_NEAR(hit.distance, 5.4f, 1e-5f);
    EXPECT_TRUE(hit.normal == Vector3::Back);
    EXPECT_FALSE(Physics::Raycast({}, Vector3::Forward, 5, all));
    EXPECT_FALSE(Physics::Raycast({}, Vector3::Forward, 100, LayerMask::Named({"Ground"})));
}

TEST_F(PhysicsTest, OverlapsRespectRotationAndComeNearestFirst) {
    Spawn(R"({"name": "Far", "position": [0, 0, 1.4], "BoxCollider": {}})");
    // Its axis-aligned bounds cover the queried box, but the turned box itself stays about 0.9
    // away from the nearest corner, so a test of bounds alone would report it.
    Spawn(R"({"name": "Missed", "position": [2, 0, 2], "rotation": [0, 45, 0], "BoxCollider": {"size": [9, 1, 1]}})");
    Spawn(R"({"name": "Near", "position": [1, 0, 0], "BoxCollider": {}})");
    std::array<Collider*, 3> found{};
    ASSERT_EQ(Physics::OverlapBox({}, Vector3::One, {}, LayerMask::All(), found), 2);
    // With room for one result, the nearest must be kept although Far was spawned first.
    ASSERT_EQ(Physics::OverlapBox({}, Vector3::One, {}, LayerMask::All(), std::span(found).first(1)), 1);
    EXPECT_EQ(found[0]->Host().Name(), "Near");
    EXPECT_TRUE(Near(found[0]->ClosestPoint({0, 3, 0.25f}), {0.5f, 0.5f, 0.25f}, 1e-6f));
    // A point inside the collider is its own closest point, exactly.
    EXPECT_TRUE(Near(found[0]->ClosestPoint({1.1f, 0.2f, 0}), {1.1f, 0.2f, 0}, 0.0f));
}

} // namespace
