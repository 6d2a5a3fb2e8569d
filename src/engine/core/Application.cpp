/*
 * Keeps the program-wide settings and flags in one State; the functions only store or read them,
 * so a request such as Quit takes effect when a caller asks for it.
 */
#include "engine/core/Application.h"

#include "engine/core/Static.h"

namespace Engine::Application {

namespace {

struct State {
    int targetFrameRate = 60;
    float pictureRate = 60.0f;
    bool hasWindowFocus = true;
    bool isSuspended = false;
    bool wantsToQuit = false;
};

Static<State> state;

} // namespace

int TargetFrameRate() {
    return state->targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    state->targetFrameRate = rate;
}

float PictureRate() {
    return state->pictureRate;
}

void SetPictureRate(float rate) {
    state->pictureRate = rate;
}

// Combines two independent flags, so ending a suspension does not give the focus back to a window
// that has lost it meanwhile.
bool HasFocus() {
    return state->hasWindowFocus && !state->isSuspended;
}

void SetSuspended(bool isSuspended) {
    state->isSuspended = isSuspended;
}

bool IsSuspended() {
    return state->isSuspended;
}

void Quit() {
    state->wantsToQuit = true;
}

bool WantsToQuit() {
    return state->wantsToQuit;
}

void SetWindowFocus(bool hasFocus) {
    state->hasWindowFocus = hasFocus;
}

} // namespace Engine::Application
