#include "engine/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

/// How many frames start in a second from `now`, if each is held until the display's next refresh.
int framesInASecond(FramePacer& pacer, Clock::time_point& now, int refreshRate) {
    const auto refresh = Clock::duration(1s) / refreshRate;
    int frames = 0;
    for (const auto end = now + 1s; now < end; ++frames) {
        now += refresh - now.time_since_epoch() % refresh;
        now = std::max(now, pacer.nextFrame(now));
    }
    return frames;
}

TEST(FramePacerTest, RunsSixtyFramesASecondOnAnyDisplayAndAfterAStall) {
    for (const int refreshRate : {60, 75, 144, 1000}) {
        FramePacer pacer;
        Clock::time_point now{1h};
        EXPECT_NEAR(framesInASecond(pacer, now, refreshRate), 60, 1) << refreshRate;
        now += 5s;
        EXPECT_NEAR(framesInASecond(pacer, now, refreshRate), 60, 1) << refreshRate;
    }
}

} // namespace
} // namespace engine
