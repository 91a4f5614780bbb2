#pragma once

#include "match/rules/Pitch.h"

#include <array>
#include <optional>

// How the computer chooses a kick.

namespace kickvolt {

struct TeamMate {
    PlayerType type = FW;
    Vec2 at{};
};

/// A side in the order of its indices.
using LineUp = std::array<TeamMate, playersPerSide>;

/// Each role has a usual kick and another that it plays one time in five.
enum class Habit { Usual, Alternative };

Habit drawHabit();

/// The team-mate that a kicker passes to, or else the middle of the goal at the end that he attacks.
Vec2 kickTarget(const LineUp& side, int kickerIndex, End attacked, Habit habit);

/// A distance along the pitch, measured in how far this kicker's ball goes.
float kickEffort(float dx, float strength, float elevation);

/// From 0.9 to 1.9.
float powerFor(float effort);

/// Directions in degrees.
struct Arc {
    float from = 0;
    float to = 0;
};

/// A throw-in or a corner goes anywhere within its arc. Other kicks have none.
std::optional<Arc> restartArc(MatchState state, RestartKind kind);

/// The way that a kicker turns for a kick in that direction.
constexpr Facing facingFor(float direction) {
    return direction > 90 && direction <= 270 ? FacingLeft : FacingRight;
}

} // namespace kickvolt
