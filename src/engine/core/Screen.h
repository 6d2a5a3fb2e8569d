#pragma once

/// The screen as the game sees it, whatever the window's size: portrait, origin bottom left.
namespace Engine::Screen {

inline constexpr int Width = 1080;
inline constexpr int Height = 1920;

} // namespace Engine::Screen
