#pragma once

#include <cstdint>

/// Game time, in seconds. It stands still while the application is suspended.
namespace Engine::Time {

inline constexpr float FrameLength = 1.0f / 60.0f;

float DeltaTime();
float UnscaledDeltaTime();
/// Since the application started.
double Now();
double UnscaledNow();
/// 1 during the first frame.
std::int64_t FrameCount();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// Begins a frame of the given real length. Called by the runtime.
void Advance(float seconds);

} // namespace Engine::Time
