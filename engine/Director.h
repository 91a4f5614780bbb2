#pragma once

#include "engine/Layer.h"
#include "engine/TaskList.h"

#include <deque>

namespace engine {

/// Runs one scene at a time, a frame of exactly 1/60 s a step.
class Director {
public:
    /// Fixes the canvas: `width` units wide, and as high as the screen's shape gives, within the limits.
    void fitCanvas(Size screen, float width, float minHeight, float maxHeight);
    Size canvas() const { return canvasSize; }

    /// Takes effect at the end of the frame, and the last request wins. With `fadeSeconds` the change
    /// goes through black, and input is off meanwhile.
    void replaceScene(Shared<Scene> scene, float fadeSeconds = 0);
    /// Null before the first frame has ended.
    const Shared<Scene>& scene() const { return running; }

    /// Shows a panel over every scene, after those already waiting. It takes all input until it is closed.
    void showModal(Shared<Scene> panel);
    void closeModal();
    /// Null while there is none.
    Shared<Scene> modal() const;

    /// The scene that takes input: the modal panel, or else the running scene. Null while scenes change.
    Shared<Scene> frontScene() const;

    /// A pause stops actions and ticks. Drawing, input and changes of scene go on.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }

    /// The stop for going to the background, apart from the pause: no frame runs at all.
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    /// Asks the program to end after this frame.
    void quit() { quitting = true; }
    void cancelQuit() { quitting = false; }
    bool isQuitting() const { return quitting; }

    /// Actions, ticks, then the change of scene.
    void step();
    void draw(Renderer& renderer);

    /// Takes everything off the stage.
    void clear();

private:
    friend class Node;

    struct Fade {
        int frames = 0;
        int elapsed = 0;

        bool isActive() const { return elapsed < frames; }
        bool isDarkening() const { return 2 * elapsed < frames; }
    };

    void swapScene();
    void drawFade(Renderer& renderer) const;

    Size canvasSize;
    Shared<Scene> running;
    Shared<Scene> next;
    std::deque<Shared<Scene>> modals;
    Fade fade;
    TaskList actions;
    TaskList ticks;
    bool paused = false;
    bool animating = true;
    bool quitting = false;
};

Director& director();

/// The visible canvas, in the units that every screen is laid out in.
Size canvasSize();

} // namespace engine
