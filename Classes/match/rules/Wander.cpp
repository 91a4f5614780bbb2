#include "match/rules/Wander.h"

#include "engine/Random.h"

namespace kickvolt {

namespace {

/// A crossing's geometry in pitch units, along its way and across it.
struct Lane {
    float Vec2::*along;
    float Vec2::*across;
    float starts[2]; ///< By direction, as are the ends.
    float ends[2];
    int firstAcross;
    int lastAcross;
    float upperEdge;
};

constexpr Lane DrunkardLane{&Vec2::y, &Vec2::x, {900, 50}, {0, PitchSize.height}, 400, 1200, 1600};
constexpr Lane CyclistLane{&Vec2::x, &Vec2::y, {50, 1600}, {PitchSize.width, 0}, 250, 700, 900};
constexpr float LowerEdge = 50;
/// How far to one side of its start a crossing ends.
constexpr int LeastDrift = 30;
constexpr int MostDrift = 120;

const Lane& laneOf(PlayerType wanderer) {
    return wanderer == Cycle ? CyclistLane : DrunkardLane;
}

float drawWhole(int low, int high) {
    return static_cast<float>(randomInt(low, high));
}

} // namespace

Crossing drawCrossing(PlayerType wanderer) {
    const Lane& lane = laneOf(wanderer);
    Crossing crossing;
    crossing.start.*lane.across = toWorld(drawWhole(lane.firstAcross, lane.lastAcross));
    crossing.direction = randomInt(1, 2);
    crossing.start.*lane.along = toWorld(lane.starts[crossing.direction - 1]);
    return crossing;
}

Vec2 drawCrossingTarget(PlayerType wanderer, Crossing crossing) {
    const Lane& lane = laneOf(wanderer);
    const float sign = randomSign();
    const float drift = toWorld(drawWhole(LeastDrift, MostDrift));

    Vec2 target = crossing.start;
    float& across = target.*lane.across;
    across -= sign * drift;
    if (across >= toWorld(lane.upperEdge)) across -= drift;
    if (across <= toWorld(LowerEdge)) across += drift;
    target.*lane.along = toWorld(lane.ends[crossing.direction - 1]);
    return target;
}

bool hasCrossed(PlayerType wanderer, int direction, Vec2 feet) {
    const Lane& lane = laneOf(wanderer);
    const float end = toWorld(lane.ends[direction - 1]);
    return end == 0 ? feet.*lane.along <= end : feet.*lane.along >= end;
}

float drawPace() {
    constexpr float Slowest = 0.8f;
    constexpr float Fastest = 1.2f;
    return randomReal(Slowest, Fastest);
}

Vec2 drawRefereeTarget(Vec2 ball) {
    // On each axis, in world units.
    constexpr int Nearest = 50;
    constexpr int Farthest = 150;
    // A braced list is evaluated from left to right, which fixes the order of the draws.
    const Vec2 signs{randomSign(), randomSign()};
    const Vec2 offset{drawWhole(Nearest, Farthest), drawWhole(Nearest, Farthest)};
    return ball - Vec2{signs.x * offset.x, signs.y * offset.y};
}

} // namespace kickvolt
