/*
 * Runs the game against the real clock. Each turn of the loop drains SDL's events into the
 * engine's input queue, tells the pacer how much time has passed, and then either sleeps or shows
 * one picture. A picture may stand for several game frames. The loop ends on SDL's quit event or
 * when the game itself asks to quit.
 */
#include "app/WindowLoop.h"

#include "app/FramePacer.h"
#include "app/GameView.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace App {

using namespace Engine;

namespace {

Key KeyOf(SDL_Keycode code) {
    if (code >= SDLK_0 && code <= SDLK_9) {
        // SDL's digit codes are consecutive, and Key must keep its digits so too: SDLK_3 becomes
        // Digit0 + 3.
        return static_cast<Key>(static_cast<int>(Key::Digit0) + code - SDLK_0);
    }
    return code == SDLK_SPACE ? Key::Space : Key::None;
}

/// SDL reports the first finger on a touch screen as the mouse, too.
void HandleEvent(const SDL_Event& event, Runtime& runtime, const Display& display) {
    const auto toScreen = [&](int x, int y) {
        return display.WindowToScreen({static_cast<float>(x), static_cast<float>(y)});
    };
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        Input::QueueDown(toScreen(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        Input::QueueUp();
    } else if (event.type == SDL_MOUSEMOTION) {
        Input::QueueMove(toScreen(event.motion.x, event.motion.y));
    } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        // Repeats are dropped, so a key that is held down counts once. A key the game has no use
        // for is queued as Key::None.
        Input::QueueKey(KeyOf(event.key.keysym.sym));
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        runtime.SetFocus(true);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        runtime.SetFocus(false);
    }
}

/// False when it is time to quit.
bool HandleEvents(Runtime& runtime, const Display& display) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        HandleEvent(event, runtime, display);
    }
    return !Application::WantsToQuit();
}

// Only the last frame is drawn: for 3 frames, two steps run without a picture and the third draws
// one.
void ShowPicture(Runtime& runtime, GameView& view, int frames) {
    for (int i = 1; i < frames; ++i) {
        runtime.Step();
    }
    if (SDL_GetWindowFlags(view.GetDisplay().Window()) & SDL_WINDOW_MINIMIZED) {
        // A minimized window still gets its last step, so the game keeps its pace while nothing is
        // drawn.
        runtime.Step();
    } else {
        runtime.Step([&view] { view.Draw(); });
        view.GetDisplay().Present();
    }
}

} // namespace

void RunWindowLoop(Runtime& runtime, GameView& view) {
    using Seconds = std::chrono::duration<double>;
    FramePacer pacer;
    auto before = std::chrono::steady_clock::now();
    while (HandleEvents(runtime, view.GetDisplay())) {
        const auto now = std::chrono::steady_clock::now();
        // The exchange hands back the previous time and stores the new one, so time spent asleep
        // or drawing is counted in the next turn and none is lost.
        pacer.Pass(Seconds(now - std::exchange(before, now)).count());
        if (const double wait = pacer.SecondsToWait(Application::TargetFrameRate()); wait > 0.0) {
            // No picture follows the sleep directly. The next turn first handles the events that
            // came meanwhile and measures how long the sleep really took.
            std::this_thread::sleep_for(Seconds(wait));
        } else {
            ShowPicture(runtime, view, pacer.TakeFrames());
            Application::SetPictureRate(pacer.PictureRate());
        }
    }
}

} // namespace App
