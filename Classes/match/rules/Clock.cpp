/*
 * Steps the match clock and tells whether it stands at, or past, the end of a period. The marks
 * are tested for equality, so the steps must let the clock land on them exactly.
 */
#include "match/rules/Clock.h"

#include "foundation/Prelude.h"

namespace kickvolt {

namespace {

constexpr int Second = 60;
constexpr float NormalStep = 30;

// The last seconds of a period pass at the smallest step, so that no speed can jump its mark.
constexpr float RunIn = 5 * Second;
constexpr float RunInStep = 15;

bool isRunningInto(float mark, float time) {
    return time >= mark - RunIn && time < mark;
}

float finalMark(Periods periods) {
    return periods == Periods::One ? MatchClock::HalfTime : MatchClock::FullTime;
}

} // namespace

void MatchClock::advance(float simSpeed) {
    // A step at double speed is 60 units, less than the 300 of the run-in, so the slow stretch is
    // not jumped. From 161700, 20 ticks reach 162000.
    const bool nearMark = isRunningInto(HalfTime, matchClock) || isRunningInto(FullTime, matchClock);
    matchClock += nearMark ? RunInStep : NormalStep * simSpeed;
}

void MatchClock::noteStoppage() {
    if (!clockRunning) halfEndPending = true;
}

bool MatchClock::isAtHalfTime(Periods periods) const {
    return periods == Periods::Two && matchClock == HalfTime;
}

bool MatchClock::isAtFullTime(Periods periods) const {
    return matchClock == finalMark(periods);
}

bool MatchClock::isGoldenGoal(Periods periods) const {
    return matchClock > finalMark(periods);
}

std::string MatchClock::text() const {
    const int seconds = static_cast<int>(matchClock) / Second;
    return format("%02d:%02d", seconds / 60, seconds % 60);
}

} // namespace kickvolt
