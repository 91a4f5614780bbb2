#pragma once

#include "match/rules/Pitch.h"

#include <string_view>

namespace kickvolt {

/// The greatest lift at which the ball goes in.
inline constexpr float CrossbarHeight = toWorld(42);

/// The name of the post or goal mouth whose frame the ball hits; empty if it hits none.
std::string_view frameHitAt(Vec2 ground, float lift);

/// Where the ball has left play.
struct Out {
    RestartKind kind = OutNone;
    Vec2 point{};
};

/// `OutNone` only for a ball on the pitch. Ask `frameHitAt` first: a rebound comes before an out.
Out outAt(Vec2 ground, float lift);

/// The state that an out or a goal leads to. The side that touched the ball last never takes the restart.
MatchState stateAfter(RestartKind kind, End lastTouchEnd);

/// Where the taker of a throw-in, goal kick or corner stands.
Vec2 restartSpot(MatchState restart, Out out);

/// Whether the ball is in a goal area and going toward that goal.
bool threatensGoal(Rect ballRect, float speedX);

} // namespace kickvolt
