/*
 * Pins down what an event does when its listeners change, or its owner is replaced, while it is
 * being raised.
 */
#include "engine/core/Event.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

using EventTest = Testing::EngineTest;

struct Listener : Object {
    void Hear(int amount) { heard += amount; }
    void HearTwice(int amount) { heard += 2 * amount; }

    int heard = 0;
};

TEST_F(EventTest, ChangesDuringARaiseSkipTheRemovedAndPutOffTheAdded) {
    Event<int> event;
    Listener removed;
    Listener added;
    // The handler removes itself, one of the other listener's two methods, and a listener not yet
    // added, which must be harmless. If it survived into the second raise, it would remove and add
    // the last one again, leaving 0 instead of 10.
    event.Add(&owner, [&](int) {
        event.Remove(&owner);
        event.Remove(&removed, &Listener::Hear);
        event.Remove(&added);
        event.Add(&added, &Listener::Hear);
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(&removed, &Listener::HearTwice);
    event.Raise(1);
    EXPECT_EQ(removed.heard, 2);
    EXPECT_EQ(added.heard, 0);
    event.Raise(10);
    EXPECT_EQ(added.heard, 10);
}

TEST_F(EventTest, AnObjectReplacedFromItsOwnEventLastsTheFrameButHearsNoMore) {
    struct Movement : Listener {
        Event<int> OnComplete;
    };
    std::shared_ptr<Movement> current = Make<Movement>();
    // A Ref does not keep its object alive; it only tells whether the object still exists.
    const Ref<Movement> old = current.get();
    old->OnComplete.Add(&owner, [&](int) { current = Make<Movement>(); });
    old->OnComplete.Add(old.Get(), &Listener::Hear);
    old->OnComplete.Raise(1);
    EXPECT_EQ(old->heard, 0);
    Step();
    EXPECT_FALSE(old);
}

} // namespace
