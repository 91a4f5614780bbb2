#include "engine/Window.h"

#include "engine/Director.h"
#include "engine/Format.h"
#include "engine/FramePacer.h"
#include "engine/Png.h"
#include "engine/sdl/Controls.h"
#include "engine/sdl/DeviceRenderer.h"
#include "engine/sdl/Subsystem.h"

#include <stdexcept>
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

OwnedWindow create(const WindowSettings& settings, Uint32 flags) {
    flags |= SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return OwnedWindow{SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(settings.size.width), static_cast<int>(settings.size.height),
                                        flags)};
}

OwnedWindow open(const Subsystem& video, const WindowSettings& settings) {
    if (!video.isRunning()) throw std::runtime_error(format("there is no display to open (%s)", SDL_GetError()));
    request(settings.format);
    OwnedWindow window = create(settings, SDL_WINDOW_OPENGL);
    if (!window) {
        SDL_GL_ResetAttributes();
        window = create(settings, 0);
    }
    if (!window) throw std::runtime_error(format("cannot open a window: %s", SDL_GetError()));
    return window;
}

Size shapeOf(SDL_Window* window, const WindowSettings& settings) {
    SDL_Rect display{};
    if (!settings.fullscreen || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0)
        return settings.size;
    return {static_cast<float>(display.w), static_cast<float>(display.h)};
}

} // namespace

struct Window::Parts {
    explicit Parts(const WindowSettings& settings)
        : window(open(video, settings)), launchSize(shapeOf(window.get(), settings)) {}

    Presence poll(bool takesInput) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return Presence::Closed;
            if (takesInput) controls.handle(event);
        }
        return isMinimised() ? Presence::Minimised : Presence::Shown;
    }

    bool isMinimised() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }

    Subsystem video = startVideo();
    OwnedWindow window;
    Size launchSize;
    DeviceRenderer renderer{window.get()};
    Controls controls{window.get()};
    FramePacer pacer;
    bool hasAppeared = false;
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
    if (!std::exchange(parts->hasAppeared, true)) SDL_ShowWindow(parts->window.get());
    director().draw(parts->renderer);
    parts->renderer.present();
    std::this_thread::sleep_until(parts->pacer.nextFrame(FramePacer::Clock::now()));
}

Bitmap Window::capture() {
    director().draw(parts->renderer);
    return parts->renderer.readBack();
}

} // namespace engine
