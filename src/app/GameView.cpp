#include "app/GameView.h"

#include "app/Folders.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace App {

namespace {

/// Also sets up what must be in place before the display starts.
Engine::DisplayOptions PrepareDisplay(GameView::Kind kind) {
    const bool isOffScreen = kind == GameView::Kind::OffScreen;
    // SDL turns SIGINT and SIGTERM into a quit event, which only the window's loop would ever see.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffScreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
#if SDL_VIDEO_DRIVER_WAYLAND
    // Wayland cannot work without this folder, and merely trying it would print a misleading error.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
#endif
#ifdef __GLIBC__
    // Left to itself glibc raises this with every big bitmap that is freed, and the heap then keeps some 8 MB of them.
    constexpr int OwnMappingFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, OwnMappingFrom);
    // A software renderer frees megabytes after each picture. Handing them back only to fault them in again costs 3 ms.
    constexpr int SpareHeap = 32 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, SpareHeap);
#endif
    return {.title = "Quorrin", .isOffScreen = isOffScreen};
}

} // namespace

GameView::GameView(Kind kind) : _overlay(FontFolder()), _display(PrepareDisplay(kind)) {}

} // namespace App
