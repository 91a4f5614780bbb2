#pragma once

#include <optional>

// What a match is drawn by lot: its ball and its intruders. A league is given for a campaign match only.

namespace kickvolt {

/// The ball of golden-goal extra time, which no lot gives.
inline constexpr int ExtraTimeBall = 5;

struct IntruderCounts {
    int drunkards = 0;
    int cyclists = 0;
    int dogs = 0;
    int wastebaskets = 0;

    friend bool operator==(IntruderCounts, IntruderCounts) = default;
    int total() const { return drunkards + cyclists + dogs + wastebaskets; }
};

/// A row of `g_BallData`.
int drawBallKind(std::optional<int> league);

/// Intruders come in pairs.
IntruderCounts drawIntruders(std::optional<int> league);

} // namespace kickvolt
