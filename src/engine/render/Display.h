#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

class Overlay;

struct DisplayOptions {
    std::string title;
    int width = 540;
    int height = 960;
    /// Needs no desktop and shows nothing; pictures are read with Capture.
    bool isOffScreen = false;
};

/// A resizable window, or a surface off screen, with the means to draw the running game into it. The game's portrait
/// screen is fitted to it at its true resolution. Make it after the Runtime, as it reads its shaders from the content.
class Display {
public:
    /// Starts SDL's video. Throws std::runtime_error with one clear line when there is no display or no OpenGL ES 3.
    explicit Display(const DisplayOptions& options);
    ~Display();

    /// Draws the scene through the main camera, then `overlay`, which may be null.
    void Draw(Overlay* overlay);
    /// Shows the picture in the window; off screen, waits until it is finished.
    void Present();

    /// The last picture drawn, without the bars round it.
    Bitmap Capture();
    /// The same as a PNG file. Throws std::runtime_error when it cannot be written.
    void SavePng(const std::string& file);
    /// In the last picture, shadows and UI included.
    int TriangleCount() const;

    SDL_Window* Window() const;
    /// From the window's coordinates, as in SDL's mouse events, to the game's screen. May lie outside it.
    Vector2 WindowToScreen(Vector2 point) const;

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

} // namespace Engine
