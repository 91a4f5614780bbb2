/*
 * Describes the game's window and runs the main loop in it. Each pass handles events first, so
 * that a closed window ends the loop before another frame is run.
 */
#include "desktop/GameWindow.h"

namespace kickvolt {

WindowSettings gameWindow(const Options& options) {
    return {.title = "Kickvolt",
            .size = options.screen,
            .fullscreen = options.fullscreen,
            .shortestSide = ShortestSide,
            .format = AppDelegate().surfaceFormat(),
            .icon = options.assetFolder + "/icon.png"};
}

void playIn(Window& window, DesktopGame& game) {
    while (!director().isQuitting()) {
        const Window::Presence presence = window.handleEvents();
        if (presence == Window::Presence::Closed) return;
        if (presence == Window::Presence::Minimised)
            game.enterBackground();
        else
            game.enterForeground();
        game.engine.runFrame();
        // A minimised game still runs its frames, but they are not shown.
        if (game.isInForeground()) window.present();
    }
}

} // namespace kickvolt
