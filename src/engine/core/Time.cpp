/*
 * Keeps the game's clocks. Advance moves them once per frame and the getters only read, so all
 * code within a frame sees the same time.
 */
#include "engine/core/Time.h"

#include "engine/core/Static.h"

namespace Engine::Time {

namespace {

struct State {
    float scale = 1.0f;
    float deltaTime = FrameLength;
    float unscaledDeltaTime = FrameLength;
    double now = 0.0;
    double unscaledNow = 0.0;
    std::int64_t frameCount = 0;
};

Static<State> state;

} // namespace

float DeltaTime() {
    return state->deltaTime;
}

float UnscaledDeltaTime() {
    return state->unscaledDeltaTime;
}

double Now() {
    return state->now;
}

double UnscaledNow() {
    return state->unscaledNow;
}

std::int64_t FrameCount() {
    return state->frameCount;
}

float Scale() {
    return state->scale;
}

void SetScale(float scale) {
    // The comparison also turns NaN into 0.
    state->scale = scale > 0.0f ? scale : 0.0f;
}

void Advance(float seconds) {
    state->unscaledDeltaTime = seconds;
    // Computed before now, which adds the scaled length: 0.02 s at scale 0.5 moves now by 0.01 and
    // unscaledNow by 0.02.
    state->deltaTime = seconds * state->scale;
    state->unscaledNow += seconds;
    state->now += state->deltaTime;
    ++state->frameCount;
}

} // namespace Engine::Time
