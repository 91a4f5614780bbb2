#include "engine/Window.h"

#include <SDL.h>
#include <cstdlib>

namespace engine {
namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

void showFailure(const std::string& title, const std::string& text) {
    // Without a display SDL would still start another program to show the box, and that program would add its own
    // complaint to the player's terminal. With one, the box needs no window of ours, nor SDL to be started.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace engine
