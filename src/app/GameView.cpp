#include "app/GameView.h"

#include "app/Folders.h"

#include <SDL.h>

namespace App {

namespace {

/// Also sets the hints that SDL reads as the display starts it.
Engine::DisplayOptions PrepareDisplay(GameView::Kind kind) {
    const bool isOffScreen = kind == GameView::Kind::OffScreen;
    // SDL turns SIGINT and SIGTERM into a quit event, which only the window's loop would ever see.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffScreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return {.title = "Quorrin", .isOffScreen = isOffScreen};
}

} // namespace

GameView::GameView(Kind kind) : _overlay(FontFolder()), _display(PrepareDisplay(kind)) {}

} // namespace App
