#pragma once

#include "figures/Running.h"
#include "match/rules/Pitch.h"

#include <optional>

namespace kickvolt {

/// Who is steered, and how.
enum class Gait {
    Runner, ///< Brings a point a little above his feet onto the aim.
    Keeper, ///< The same, but straight even near the vertical.
    Walker, ///< Brings the feet onto the aim.
};

/// Where one tick takes a figure. There is no arrival: one that is there overshoots and comes back.
Vec2 stepToward(Vec2 feet, Vec2 aim, Gait gait, float moveSpeed, float simSpeed);

/// The ball as the runners see it.
struct BallSighting {
    Vec2 ground;
    Vec2 landingPoint;
    Rect ballRect;
    float imageHeight = 0; ///< Unscaled.
};

/// From 1 to 5: how far outfield players stray for the ball.
inline constexpr int UsualZoneLevel = 3;

/// An outfield player goes for a ball in the square around his base spot, and otherwise back to the spot.
Vec2 outfieldAim(Vec2 feet, Vec2 baseSpot, const BallSighting& ball, int zoneLevel = UsualZoneLevel);

/// Where the keeper of an end runs; nowhere while the ball is behind his goal line.
std::optional<Vec2> keeperAim(End end, const BallSighting& ball);

} // namespace kickvolt
