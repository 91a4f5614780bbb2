#pragma once

#include <string>

namespace kickvolt {

/// Two players on one screen play a single half.
enum class Periods { One, Two };

/// Game time. It stops at the end of a period, and play goes on until somebody has the ball.
struct MatchClock {
    static constexpr float Minute = 3600;
    static constexpr float HalfTime = 45 * Minute;
    static constexpr float FullTime = 90 * Minute;

    /// Always a multiple of 15, so the marks are met exactly.
    float matchClock = 0;
    bool clockRunning = true;
    /// The next tick ends the period.
    bool halfEndPending = false;

    /// One tick of play.
    void advance(float simSpeed);

    /// Play has come to a stop. If time is up, that ends the period.
    void noteStoppage();

    bool isAtHalfTime(Periods periods) const;
    bool isAtFullTime(Periods periods) const;
    /// Past full time, when the next goal wins.
    bool isGoldenGoal(Periods periods) const;

    /// Minutes and seconds, such as "07:30".
    std::string text() const;
};

} // namespace kickvolt
