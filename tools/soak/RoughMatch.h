#pragma once

namespace kickvolt {

class Driver;

struct MatchReport {
    int goals = 0;
    int kicks = 0;
    long frames = 0;
    float longestFlight = 0; ///< Seconds.
    bool goldenGoal = false;
};

/// Plays the running match to its result panel as a restless player would: with wild kicks, fast-forwards,
/// pauses and trips to the background. Throws CommandError if it hangs, ends level or loses a number.
MatchReport playRoughly(Driver& driver);

} // namespace kickvolt
