#pragma once

#include "desktop/DesktopGame.h"
#include "engine/Window.h"

namespace kickvolt {

WindowSettings gameWindow(const Options& options);

/// Runs frames at their real speed until the player closes the window or quits the game.
void playIn(Window& window, DesktopGame& game);

} // namespace kickvolt
