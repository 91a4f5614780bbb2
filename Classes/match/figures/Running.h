#pragma once

#include "engine/Geometry.h"
#include "foundation/Prelude.h"

// How a figure runs, in a match or on a lap of honour.
// Angles are degrees, counter-clockwise from the direction of the right goal. Speeds are world units a tick.

namespace engine {
class Node;
}

namespace kickvolt {

class Player;

/// From 0 to 360.
float headingTo(Vec2 from, Vec2 target);

/// The vector of length 1 along a heading.
Vec2 unitVector(float heading);

/// The velocity along a heading. Within a degree of the vertical, a drift to the left is doubled and a
/// drift to the right dropped.
Vec2 stride(float heading, float speed);

/// Whether a runner raises dust at this count of his animation.
bool raisesDust(int aniCounter, int runFrameTicks);

/// Leaves a puff at the runner's heel, away from `targetX`, if his animation is at a footfall.
void addDust(Node& field, const Player& runner, float targetX, float simSpeed = 1);

} // namespace kickvolt
