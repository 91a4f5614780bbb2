#include "match/rules/Steering.h"

#include <cmath>
#include <numbers>

namespace kickvolt {

namespace {

constexpr float DegreesPerRadian = 57.29578f;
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
    const float asForBallAt = toWorld(end == End::Left ? 218 : 1190);
    return shrunkInto(penaltyBox(end), {asForBallAt, ball.y});
}

} // namespace

float headingTo(Vec2 from, Vec2 target) {
    return std::atan2(from.y - target.y, from.x - target.x) * DegreesPerRadian + 180;
}

Vec2 unitVector(float heading) {
    const float radians = heading * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Vec2 stride(float heading, float speed) {
    Vec2 velocity = unitVector(heading) * speed;
    if ((heading > 90 && heading <= 91) || (heading >= 269 && heading < 270)) velocity.x *= 2;
    if ((heading > 89 && heading <= 90) || (heading >= 270 && heading < 271)) velocity.x = 0;
    return velocity;
}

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

bool raisesDust(int aniCounter, int runFrameTicks) {
    const bool footIsDown = aniCounter / 6 % 3 == 2;
    return footIsDown && aniCounter % runFrameTicks <= 1;
}

} // namespace kickvolt
