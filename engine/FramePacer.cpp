/*
 * Moves a stored deadline on by one frame a call, or to the present after a stall.
 */
#include "engine/FramePacer.h"

#include "engine/Action.h"

namespace engine {

FramePacer::Clock::time_point FramePacer::nextFrame(Clock::time_point now) {
    constexpr auto Frame = Clock::duration(std::chrono::seconds(1)) / FramesPerSecond;
    due += Frame;
    if (now > due + Frame) due = now;
    return due;
}

} // namespace engine
