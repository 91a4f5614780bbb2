#pragma once

#include <SDL.h>
#include <string>

namespace engine {

/// Keeps one of SDL's subsystems running. The last one to go shuts SDL down.
class Subsystem {
public:
    explicit Subsystem(Uint32 which)
        : flag(which), running(SDL_InitSubSystem(which) == 0), failure(running ? "" : SDL_GetError()) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (running) SDL_QuitSubSystem(flag);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }

    bool isRunning() const { return running; }
    /// Why it did not start, in SDL's words, kept before a later call puts another error in its place.
    const std::string& whyNotRunning() const { return failure; }

private:
    Uint32 flag;
    bool running;
    std::string failure;
};

} // namespace engine
