/*
 * Opens an SDL window with an OpenGL ES 3 context, or an off-screen one, and fits the game's
 * screen into it with bars where the proportions differ. Draw measures the surface, stores the
 * fitted place and has the compositor render at that size; Present then shows the result at the
 * stored place, so it belongs after Draw. Capture and SavePng read the compositor's targets, not
 * the window.
 */
#include "engine/render/Display.h"

#include "engine/core/Screen.h"
#include "engine/render/gl/Compositor.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

namespace {

constexpr Vector2 ScreenSize{Screen::Width, Screen::Height};
constexpr int SmallestWindow = 160;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// The largest place for the game's screen in the middle of a surface.
Rect Fit(int width, int height) {
    // The tighter side sets the scale. A screen of 540 by 960 on a surface of 1920 by 1080 is
    // scaled by 1.125 to 607.5 by 1080, with bars of 656.25 at the sides. At least one pixel is
    // assumed, so an empty surface gives no zero scale.
    const Vector2 surface{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    const Vector2 size = ScreenSize * std::min(surface.x / ScreenSize.x, surface.y / ScreenSize.y);
    return {(surface - size) * 0.5f, (surface + size) * 0.5f};
}

class Video {
public:
    explicit Video(bool isOffScreen) {
        if (isOffScreen) {
            // Has to be set before SDL starts its video; the override priority wins over the
            // environment variable.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("There is no display to open a window on");
        }
        // Without a desktop SDL falls back to a driver that shows nothing, and the game would seem to hang.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named through the hint or the environment is taken as a deliberate choice and
        // let through.
        if (!isOffScreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            // A constructor that throws gets no destructor call, so the subsystem is shut down by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("There is no display to open a window on");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const DisplayOptions& options) {
    // SDL applies these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    Vector2 size{static_cast<float>(options.width), static_cast<float>(options.height)};
    if (SDL_Rect desktop; !options.isOffScreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // Leaves room for the title bar on a small monitor.
        constexpr float DesktopShare = 0.92f;
        // Scales both sides by one factor and never enlarges: 540 by 960 on a desktop with 800
        // usable rows becomes 414 by 736.
        size *= std::min(static_cast<float>(desktop.h) * DesktopShare / size.y, 1.0f);
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          Math::RoundToInt(size.x), Math::RoundToInt(size.y),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Fail("A window for OpenGL ES 3 could not be opened");
    }
    if (!options.isOffScreen) {
        SDL_SetWindowMinimumSize(window, SmallestWindow, SmallestWindow);
    }
    return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Fail("OpenGL ES 3 is not available");
    }
    return context;
}

} // namespace

// The order of the members matters. The video must run before the window opens, the context needs
// the window, and the compositor is built with the context current. Destruction runs in reverse,
// so the compositor goes while its context still exists.
struct Display::Parts {
    explicit Parts(const DisplayOptions& options)
        : isOffScreen(options.isOffScreen), video(isOffScreen), window(OpenWindow(options), SDL_DestroyWindow),
          context(CreateContext(window.get()), SDL_GL_DeleteContext) {
        if (!isOffScreen) {
            SDL_GL_SetSwapInterval(1);
        }
    }

    bool isOffScreen;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    Gl::Compositor compositor;
    /// Of the last picture, in the window's pixels.
    Rect place;
};

Display::Display(const DisplayOptions& options) : _parts(std::make_unique<Parts>(options)) {}

Display::~Display() = default;

void Display::Draw(Overlay* overlay) {
    int width = 0;
    int height = 0;
    // Asks for real pixels, which outnumber the window's own units on a high-density display.
    SDL_GL_GetDrawableSize(Window(), &width, &height);
    _parts->place = Fit(width, height);
    const Vector2 size = _parts->place.Size();
    // Rounding a very thin picture could give 0, so each side is at least one pixel.
    _parts->compositor.Draw(std::max(Math::RoundToInt(size.x), 1), std::max(Math::RoundToInt(size.y), 1), overlay);
}

void Display::Present() {
    if (_parts->isOffScreen) {
        // With no buffer swap to wait on, this blocks until the drawing commands are done.
        glFinish();
        return;
    }
    _parts->compositor.GetTargets().Show(Math::FloorToInt(_parts->place.min.x), Math::FloorToInt(_parts->place.min.y));
    SDL_GL_SwapWindow(Window());
}

Bitmap Display::Capture() {
    return _parts->compositor.GetTargets().Read();
}

void Display::SavePng(const std::string& file) {
    Bitmap picture = Capture();
    // The surface borrows the bitmap's pixels without copying. The bitmap is declared first and so
    // outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, Bitmap::Channels * 8,
                                           picture.width * Bitmap::Channels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Fail(fmt::format("{} could not be written", file));
    }
}

int Display::TriangleCount() const {
    return _parts->compositor.TriangleCount();
}

SDL_Window* Display::Window() const {
    return _parts->window.get();
}

Vector2 Display::WindowToScreen(Vector2 point) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(Window(), &width, &height);
    // Mouse positions come in window units, so the place is fitted anew from the window's size;
    // the stored one is in pixels.
    const Rect place = Fit(width, height);
    // Turns y to point up from the bottom edge. For a screen of 540 by 960 in a window of 270 by
    // 480 the factor is 2, and the point (135, 480) becomes (270, 0).
    return Vector2{point.x - place.min.x, place.max.y - point.y} * (ScreenSize.y / place.Size().y);
}

} // namespace Engine
