#include "engine/Window.h"

#include "engine/Director.h"
#include "engine/Format.h"
#include "engine/FramePacer.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/sdl/Controls.h"
#include "engine/sdl/DeviceRenderer.h"
#include "engine/sdl/Subsystem.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

namespace engine {
namespace {

using OwnedWindow = Owned<SDL_Window, SDL_DestroyWindow>;

/// Left to itself, SDL falls back on a display that nobody can see.
Subsystem startVideo() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return Subsystem(SDL_INIT_VIDEO);
}

void request(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

/// Where a new window goes: `x` and `y` may be SDL_WINDOWPOS_CENTERED.
struct WindowPlace {
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    Size size;
};

/// Where SDL_WINDOWPOS_CENTERED puts a window.
constexpr int LaunchDisplay = 0;

/// The drivers that draw headless make up a display, whose size must not shrink a picture that is read back.
bool hasScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}

/// The part of the display that the desktop's panels leave to windows.
std::optional<SDL_Rect> usableArea(int display) {
    SDL_Rect area{};
    if (!hasScreen() || SDL_GetDisplayUsableBounds(display, &area) != 0) return {};
    return area;
}

Size sizeOf(const SDL_Rect& area) {
    return {static_cast<float>(area.w), static_cast<float>(area.h)};
}

int centred(int start, int room, float length) {
    return start + (room - static_cast<int>(length)) / 2;
}

/// A window that fits stays where SDL puts it. One that does not is made as large as fits, centred in the area.
WindowPlace launchPlace(const WindowSettings& settings, const std::optional<SDL_Rect>& area) {
    if (!area) return {.size = settings.size};
    const Size size = fitInside(settings.size, sizeOf(*area), settings.shortestSide);
    if (size == settings.size) return {.size = size};
    return {centred(area->x, area->w, size.width), centred(area->y, area->h, size.height), size};
}

/// How many frames a window manager may take to frame a window that is shown. A window with no frame by then has none
/// to fit: there is no window manager, or it draws none.
constexpr int FramingFrames = 30;

struct Borders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool any() const { return top || left || bottom || right; }
};

Borders bordersOf(SDL_Window* window) {
    Borders borders;
    SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right);
    return borders;
}

OwnedWindow create(const WindowSettings& settings, const WindowPlace& place, Uint32 flags) {
    flags |= SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return OwnedWindow{SDL_CreateWindow(settings.title.c_str(), place.x, place.y, static_cast<int>(place.size.width),
                                        static_cast<int>(place.size.height), flags)};
}

OwnedWindow open(const Subsystem& video, const WindowSettings& settings, const WindowPlace& place) {
    if (!video.isRunning()) throw std::runtime_error(format("there is no display to open (%s)", video.whyNotRunning()));
    request(settings.format);
    OwnedWindow window = create(settings, place, SDL_WINDOW_OPENGL);
    if (!window) {
        SDL_GL_ResetAttributes();
        window = create(settings, place, 0);
    }
    if (!window) throw std::runtime_error(format("cannot open a window: %s", SDL_GetError()));
    if (settings.shortestSide > 0) {
        const int side = static_cast<int>(settings.shortestSide);
        SDL_SetWindowMinimumSize(window.get(), side, side);
    }
    // Only now: SDL tells the desktop the least size of a window that is not in full screen, and not again later.
    if (settings.fullscreen) SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    return window;
}

Size shapeOf(SDL_Window* window, const WindowSettings& settings, Size windowed) {
    SDL_Rect display{};
    if (!settings.fullscreen || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return windowed;
    return {static_cast<float>(display.w), static_cast<float>(display.h)};
}

} // namespace

struct Window::Parts {
    explicit Parts(const WindowSettings& settings)
        : wanted(settings.size), shortestSide(settings.shortestSide), place(launchPlace(settings, area)),
          window(open(video, settings, place)), launchSize(shapeOf(window.get(), settings, place.size)) {}

    Presence poll(bool takesInput) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return Presence::Closed;
            if (takesInput) controls.handle(event);
        }
        return isMinimised() ? Presence::Minimised : Presence::Shown;
    }

    bool isMinimised() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }
    bool isFullscreen() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN; }

    /// Once, on the first frame out of full screen that finds the window framed, or after FramingFrames such frames
    /// without a frame: if the window with its frame does not fit the usable area, it shrinks in its shape until it
    /// does, and the whole is centred there. No test covers it, since the check runs no window manager.
    void fitFrame() {
        if (framingFramesLeft == 0 || isFullscreen()) return;
        const Borders borders = bordersOf(window.get());
        if (!borders.any() && --framingFramesLeft > 0) return;
        framingFramesLeft = 0;
        if (area) fitWith(borders);
    }

    void fitWith(const Borders& borders) {
        const int across = borders.left + borders.right;
        const int down = borders.top + borders.bottom;
        const Size room{static_cast<float>(area->w - across), static_cast<float>(area->h - down)};
        const Size size = fitInside(place.size, room, shortestSide);
        if (size != place.size) {
            SDL_SetWindowSize(window.get(), static_cast<int>(size.width), static_cast<int>(size.height));
            SDL_SetWindowPosition(window.get(), centred(area->x + borders.left, area->w - across, size.width),
                                  centred(area->y + borders.top, area->h - down, size.height));
        }
        if (size == wanted) return;
        const std::string frame = borders.any() ? format(" with its frame of %dx%d", across, down) : "";
        logDebug("the window of %gx%g does not fit the screen's %dx%d%s, so it opens at %gx%g", wanted.width,
                 wanted.height, area->w, area->h, frame, size.width, size.height);
    }

    Subsystem video = startVideo();
    Size wanted;
    float shortestSide;
    std::optional<SDL_Rect> area = usableArea(LaunchDisplay);
    WindowPlace place;
    OwnedWindow window;
    Size launchSize;
    DeviceRenderer renderer{window.get()};
    Controls controls{window.get()};
    FramePacer pacer;
    bool hasAppeared = false;
    int framingFramesLeft = FramingFrames;
    Presence presence = Presence::Shown;
};

Window::Window(const WindowSettings& settings) : parts(std::make_unique<Parts>(settings)) {
    if (settings.icon.empty()) return;
    const Bitmap icon = decodePng(settings.icon);
    SDL_SetWindowIcon(parts->window.get(), surfaceOver(icon).get());
}

Window::~Window() = default;

Size Window::launchSize() const {
    return parts->launchSize;
}

Window::Presence Window::handleEvents() {
    if (parts->presence == Presence::Minimised) SDL_WaitEvent(nullptr);
    parts->presence = parts->poll(true);
    parts->controls.followFocus();
    return parts->presence;
}

Window::Presence Window::skipEvents() {
    return parts->poll(false);
}

void Window::present() {
    if (!std::exchange(parts->hasAppeared, true)) {
        SDL_ShowWindow(parts->window.get());
        // Takes in what the desktop has said of the shown window, its frame among it, before the first picture.
        SDL_PumpEvents();
    }
    parts->fitFrame();
    director().draw(parts->renderer);
    parts->renderer.present();
    std::this_thread::sleep_until(parts->pacer.nextFrame(FramePacer::Clock::now()));
}

Bitmap Window::capture() {
    director().draw(parts->renderer);
    return parts->renderer.readBack();
}

} // namespace engine
