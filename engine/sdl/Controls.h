#pragma once

#include "engine/Input.h"

#include <SDL.h>

namespace engine {

/// Turns the desktop's devices into the engine's input. The left button is a finger, and so is the first
/// finger on a touch screen, which SDL reports as a mouse. Escape is the back key.
class Controls {
public:
    explicit Controls(SDL_Window* controlled);

    void handle(const SDL_Event& event);
    /// Has the input method on exactly while something takes text. Call it after the frame's events.
    void followFocus();

private:
    Vec2 toCanvas(int x, int y) const;
    void onButton(const SDL_MouseButtonEvent& event);
    void onKeyDown(const SDL_KeyboardEvent& event);
    void toggleFullscreen();

    SDL_Window* window;
    Weak<TextTarget> typingInto;
};

} // namespace engine
