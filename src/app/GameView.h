#pragma once

#include "engine/render/Display.h"
#include "engine/ui/UiOverlay.h"

namespace App {

/// Where the running game is drawn, scene and UI: a window, or a surface off screen.
class GameView {
public:
    enum class Kind { Window, OffScreen };

    /// Needs the runtime. Throws std::runtime_error when there is no display, no OpenGL ES 3 or no font.
    explicit GameView(Kind kind);

    /// Draws the game as it stands.
    void Draw() { _display.Draw(&_overlay); }
    Engine::Display& GetDisplay() { return _display; }

private:
    Engine::UiOverlay _overlay;
    Engine::Display _display;
};

} // namespace App
