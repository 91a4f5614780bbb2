#include "engine/Window.h"

#include <SDL.h>

namespace engine {

void showFailure(const std::string& title, const std::string& text) {
    // It needs no window of ours, nor SDL to be started, and it fails at once where there is no display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace engine
