/*
 * Collects input between frames and releases it in one go. The queueing functions fill one batch;
 * BeginFrame swaps it in and replays its events on the finger that the getters read. Keys are
 * looked up in the current batch alone, so a press is seen for one frame.
 */
#include "engine/input/Input.h"

#include "engine/core/Static.h"

#include <algorithm>
#include <vector>

namespace Engine::Input {

namespace {

struct Finger {
    bool isDown = false;
    Vector2 position;

    void Apply(const FingerEvent& event) {
        isDown = event.kind == FingerEvent::Kind::Down || event.kind == FingerEvent::Kind::Move;
        position = event.position;
    }
};

/// What one frame sees.
struct Batch {
    std::vector<FingerEvent> events;
    std::vector<Key> keys;
};

struct State {
    Finger finger;
    Batch current;
    /// The finger as it will be once the queue has been applied.
    Finger queuedFinger;
    Batch queued;
};

Static<State> state;

void Queue(FingerEvent::Kind kind, Vector2 position) {
    const bool needsFingerDown = kind != FingerEvent::Kind::Down;
    // Down needs a lifted finger, the other kinds one that is down. Testing queuedFinger rather
    // than finger lets a Down and an Up queued for the same frame both pass.
    if (state->queuedFinger.isDown == needsFingerDown) {
        state->queuedFinger.Apply(state->queued.events.emplace_back(FingerEvent{kind, position}));
    }
}

} // namespace

int TouchCount() {
    return state->finger.isDown ? 1 : 0;
}

Vector2 TouchPosition() {
    return state->finger.position;
}

bool WentDown(Key key) {
    return key != Key::None && std::ranges::count(state->current.keys, key) > 0;
}

void QueueDown(Vector2 position) {
    Queue(FingerEvent::Kind::Down, position);
}

void QueueMove(Vector2 position) {
    Queue(FingerEvent::Kind::Move, position);
}

void QueueUp() {
    Queue(FingerEvent::Kind::Up, state->queuedFinger.position);
}

void QueueCancel() {
    Queue(FingerEvent::Kind::Cancel, state->queuedFinger.position);
}

void QueueKey(Key key) {
    state->queued.keys.push_back(key);
}

void BeginFrame(void (*deliver)(const FingerEvent&)) {
    // Swapped and cleared before delivery, so whatever deliver queues waits for the next frame and
    // does not disturb the loop.
    std::swap(state->current, state->queued);
    state->queued.events.clear();
    state->queued.keys.clear();
    for (const FingerEvent& event : state->current.events) {
        state->finger.Apply(event);
        deliver(event);
    }
}

} // namespace Engine::Input
