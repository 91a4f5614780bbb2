#pragma once

#include <chrono>

namespace engine {

/// Spaces frames 1/60 s apart, whatever the display's rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When to start the next frame, given that one has just ended. Less than a frame's lateness is made good,
    /// so that the rate holds on average; after a longer stall the game goes on from there, without a rush.
    Clock::time_point nextFrame(Clock::time_point now);

private:
    Clock::time_point due;
};

} // namespace engine
