#pragma once

#include "match/rules/Pitch.h"

#include <optional>

// Angles are degrees, counter-clockwise from the direction of the right goal. Speeds are world units a tick.

namespace kickvolt {

/// From 0 to 360.
float headingTo(Vec2 from, Vec2 target);

/// The vector of length 1 along a heading.
Vec2 unitVector(float heading);

/// The velocity along a heading. Within a degree of the vertical, a drift to the left is doubled and a
/// drift to the right dropped.
Vec2 stride(float heading, float speed);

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

/// Whether a runner raises dust at this count of his animation.
bool raisesDust(int aniCounter, int runFrameTicks);

} // namespace kickvolt
