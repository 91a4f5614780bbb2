#pragma once

#include "match/rules/MatchTypes.h"

#include <optional>

// A drag is the way from where the finger came down to where it is now. The ball flies the other way.

namespace kickvolt {

/// A shorter drag raises no arrow.
inline constexpr float AimStartLength = 40;
/// The range of a human's kick.
inline constexpr float LeastPower = 1;
inline constexpr float FullPower = 2;
/// The length of drag for each unit of power.
inline constexpr float DragPerPower = 50;

/// In degrees, counter-clockwise from +x, up to 360.
float shotDirectionOf(Vec2 drag);

/// From `LeastPower` to `FullPower`.
float shotPowerOf(Vec2 drag);

/// The side to which the ball would go; none for a shot straight up or down the pitch.
std::optional<Facing> shotSideOf(Vec2 drag);

bool aimsAtOwnGoal(Vec2 drag, End defended);

/// Whether a restart would go back over a line that the taker stands at.
bool leavesPitch(Vec2 drag, MatchState state, RestartKind restart);

} // namespace kickvolt
