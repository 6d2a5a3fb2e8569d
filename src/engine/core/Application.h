#pragma once

#include "engine/core/Event.h"

/// The running program, as the game and the device layer see it.
namespace Engine::Application {

/// How many pictures a second the window aims for. Frames are always 1/60 s.
int TargetFrameRate();
void SetTargetFrameRate(int rate);
/// How many pictures a second are really being shown, as measured by whoever shows them.
float PictureRate();
void SetPictureRate(float rate);

/// False while the window is out of focus or the application is suspended.
bool HasFocus();

/// Something of the system's, such as a full-screen ad, covers the game. From the next frame the game has lost the
/// focus and stands still; only OnTick, pointer events, drawing and the wall clock go on.
void SetSuspended(bool isSuspended);
bool IsSuspended();

/// Asks whoever runs the frames to end the game, as closing its window does.
void Quit();
bool WantsToQuit();

/// Raised at the start of every frame, suspended or not, with the frame's real length.
inline Event<float> OnTick;

/// The runtime's side.
void SetWindowFocus(bool hasFocus);

} // namespace Engine::Application
