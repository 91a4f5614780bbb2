#pragma once

#include "match/rules/Pitch.h"

// Where the referee and the intruders go. A drunkard crosses from touchline to touchline, a cyclist from
// goal line to goal line, each in one of two directions numbered 1 and 2.

namespace kickvolt {

struct Crossing {
    Vec2 start;
    int direction = 1;
};

Crossing drawCrossing(PlayerType wanderer);

/// A point on the far edge, a little to one side of the start.
Vec2 drawCrossingTarget(PlayerType wanderer, Crossing crossing);

bool hasCrossed(PlayerType wanderer, int direction, Vec2 feet);

/// A factor on an intruder's speed.
float drawPace();

/// A point some steps off, diagonally.
Vec2 drawRefereeTarget(Vec2 ball);

} // namespace kickvolt
