#pragma once

#include <SDL.h>

namespace engine {

/// Keeps one of SDL's subsystems running. The last one to go shuts SDL down.
class Subsystem {
public:
    explicit Subsystem(Uint32 which) : flag(which), running(SDL_InitSubSystem(which) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (running) SDL_QuitSubSystem(flag);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }

    bool isRunning() const { return running; }

private:
    Uint32 flag;
    bool running;
};

} // namespace engine
