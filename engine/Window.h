#pragma once

#include "engine/Application.h"
#include "engine/Texture.h"

#include <string>

namespace engine {

struct WindowSettings {
    std::string title;
    /// In the desktop's units, which on a dense display are larger than pixels.
    Size size;
    bool fullscreen = false;
    /// The least that the player can shrink either side to.
    float shortestSide = 0;
    SurfaceFormat format{};
    /// A PNG file, if any.
    std::string icon{};
};

/// A resizable window that shows the current engine's canvas, letterboxed, and feeds it the player's input.
/// It holds the uploaded textures, so it must outlive the engine.
class Window {
public:
    /// Throws std::runtime_error if there is no display. The window appears with its first picture. If it would not
    /// fit the screen's usable area with its frame, it opens centred there, as large as fits in the same shape.
    explicit Window(const WindowSettings& settings);
    ~Window();

    /// The shape that the canvas should be fitted to.
    Size launchSize() const;

    enum class Presence { Shown, Minimised, Closed };

    /// Hands the waiting input to the engine. While the window is minimised it sleeps until something happens.
    Presence handleEvents();
    /// Keeps the window alive, but drops the player's input.
    Presence skipEvents();

    /// Shows the director's picture, then sleeps until the next frame is due.
    void present();
    /// The picture that `present` would show.
    Bitmap capture();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// Tells the player, in a box of the desktop's own, why the program cannot go on, and waits until it is closed.
/// Where neither DISPLAY nor WAYLAND_DISPLAY is set it does nothing, and where the box cannot be shown it gives up.
void showFailure(const std::string& title, const std::string& text);

} // namespace engine
