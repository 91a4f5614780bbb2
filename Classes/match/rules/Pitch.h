#pragma once

#include "figures/World.h"
#include "match/rules/MatchTypes.h"

namespace kickvolt {

/// The painted lines, in world units.
inline constexpr float LeftGoalLineX = toWorld(106);
inline constexpr float RightGoalLineX = toWorld(1514);
inline constexpr float BottomTouchlineY = toWorld(90);
inline constexpr float TopTouchlineY = toWorld(855);
inline constexpr float GoalCentreY = toWorld(472);

/// Where the referee stands from a dead ball.
inline constexpr Vec2 RefereeOffset = toWorld(0, 50);

/// How far beside a kicker's feet the ball lies.
inline constexpr float FootReach = toWorld(21) / 2;

/// The rectangles that the ball is tested against, in world units. The two ends are no exact mirrors.
namespace PitchZones {
inline constexpr Rect topOutZone = toWorld(102, 855, 1416, 100);
inline constexpr Rect bottomOutZone = toWorld(102, 0, 1416, 90);
inline constexpr Rect leftUpperOutZone = toWorld(0, 543, 106, 312);
inline constexpr Rect leftLowerOutZone = toWorld(0, 90, 106, 312);
inline constexpr Rect rightUpperOutZone = toWorld(1514, 543, 100, 312);
inline constexpr Rect rightLowerOutZone = toWorld(1514, 90, 100, 312);

// The goal mouths.
inline constexpr Rect LeftGoalBound = toWorld(94, 409, 16, 127);
inline constexpr Rect RightGoalBound = toWorld(1514, 409, 16, 127);

// The posts.
inline constexpr Rect LeftUpBound = toWorld(94, 536, 16, 7);
inline constexpr Rect LeftDownBound = toWorld(94, 402, 16, 7);
inline constexpr Rect RightUpBound = toWorld(1514, 536, 16, 7);
inline constexpr Rect RightDownBound = toWorld(1514, 402, 16, 7);

// The goal areas, in which a shot is shown in slow motion.
inline constexpr Rect leftSlowZone = toWorld(106, 371, 54, 203);
inline constexpr Rect rightSlowZone = toWorld(1460, 371, 54, 203);
} // namespace PitchZones

constexpr Rect goalMouth(End end) {
    return end == End::Left ? PitchZones::LeftGoalBound : PitchZones::RightGoalBound;
}

constexpr Rect penaltyBox(End end) {
    constexpr float Depth = toWorld(218);
    constexpr float LowerEdge = toWorld(246);
    constexpr float Breadth = toWorld(453);
    return {end == End::Left ? LeftGoalLineX : RightGoalLineX - Depth, LowerEdge, Depth, Breadth};
}

/// The world point of a spot that is given in pitch units for the side that defends the left goal.
constexpr Vec2 spotAt(End end, Vec2 spot) {
    return toWorld(end == End::Left ? spot.x : PitchSize.width - spot.x, spot.y);
}

/// Where the ball lies at a kicker's feet, `behind` units up the pitch.
constexpr Vec2 besideFeet(Vec2 feet, Facing side, float behind) {
    return {feet.x + signOf(side) * FootReach, feet.y + behind};
}

} // namespace kickvolt
