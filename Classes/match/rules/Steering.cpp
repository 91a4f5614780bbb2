#include "match/rules/Steering.h"

namespace kickvolt {

namespace {

constexpr float SteeredAboveFeet = 20;

/// How far a player strays from his base spot for the ball, on either axis, for each zone level.
constexpr float ChaseRange = toWorld(200);
/// This near to the landing point he watches the ball itself.
constexpr float UnderTheBall = 50;

Rect chaseZone(Vec2 baseSpot, int zoneLevel) {
    const float range = ChaseRange * zoneLevel;
    return {baseSpot.x - range, baseSpot.y - range, 2 * range, 2 * range};
}

/// The point that lies in the box as `point` lies on the whole pitch.
Vec2 shrunkInto(Rect box, Vec2 point) {
    return {point.x / World.width * box.width + box.x, point.y / World.height * box.height + box.y};
}

/// On the line from the middle of the goal to the ball.
Vec2 narrowTheAngle(End end, Vec2 ball) {
    const Vec2 shrunk = shrunkInto(penaltyBox(end), ball);
    if (ball.y == GoalCentreY) return shrunk;

    const float goalLine = end == End::Left ? LeftGoalLineX : RightGoalLineX;
    return {shrunk.x, GoalCentreY + (shrunk.x - goalLine) * (ball.y - GoalCentreY) / (ball.x - goalLine)};
}

/// With the ball out on the wing he keeps a fixed depth and only follows it across.
Vec2 coverTheWing(End end, Vec2 ball) {
    // The two are no mirrors: the keeper at the right stands about twice as far out.
    constexpr float AtLeft = toWorld(218);
    constexpr float AtRight = toWorld(1190);
    const float asForBallAt = end == End::Left ? AtLeft : AtRight;
    return shrunkInto(penaltyBox(end), {asForBallAt, ball.y});
}

} // namespace

Vec2 stepToward(Vec2 feet, Vec2 aim, Gait gait, float moveSpeed, float simSpeed) {
    const float heading = headingTo(gait == Gait::Walker ? feet : feet + Vec2{0, SteeredAboveFeet}, aim);
    const Vec2 velocity = gait == Gait::Keeper ? unitVector(heading) * moveSpeed : stride(heading, moveSpeed);
    return feet + velocity * simSpeed;
}

Vec2 outfieldAim(Vec2 feet, Vec2 baseSpot, const BallSighting& ball, int zoneLevel) {
    if (!chaseZone(baseSpot, zoneLevel).intersects(ball.ballRect)) return baseSpot;

    const Vec2 chased = distance(feet, ball.landingPoint) <= UnderTheBall ? ball.ground : ball.landingPoint;
    return chased + Vec2{0, ball.imageHeight};
}

std::optional<Vec2> keeperAim(End end, const BallSighting& ball) {
    const Rect box = penaltyBox(end);
    const Vec2 atBall = ball.ground + Vec2{0, ball.imageHeight / 2};
    if (box.contains(atBall)) return atBall;
    if (atBall.x >= box.x && atBall.x <= box.right()) return coverTheWing(end, ball.ground);

    const bool behindGoalLine = (atBall.x < box.x) == (end == End::Left);
    if (behindGoalLine) return std::nullopt;
    return narrowTheAngle(end, ball.ground);
}

} // namespace kickvolt
