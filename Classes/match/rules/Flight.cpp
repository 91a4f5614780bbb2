#include "match/rules/Flight.h"

#include "engine/Action.h"
#include "engine/Random.h"
#include "foundation/GameData.h"
#include "match/rules/Steering.h"

#include <cmath>

namespace kickvolt {

namespace {

constexpr float TickSeconds = 1.0f / FramesPerSecond;
constexpr float KickEfficiency = 0.6f;
constexpr float Gravity = -2;

/// Slower than this on both axes, a rolling ball stops.
constexpr float RestingSpeed = 1.0f / 30;
/// A bounce that leaves less upward speed than this is the last.
constexpr float LeastBounce = 1.0f / 3;

constexpr float SpinKeptRolling = 0.99f;
constexpr float SpinKeptBouncing = 0.8f;

// How far the ball is expected to go, in units of the ground that it covers while it climbs.
constexpr float CarryAfterStrike = 2;
constexpr float CarryAfterBounce = 0.5f;

/// Deliberately rough: the runners should misjudge a ball now and then.
float secondsToTop(float upwardSpeed) {
    constexpr float Step = 0.016f;
    constexpr float Pull = 1.0f / 15;
    float seconds = 0;
    while (upwardSpeed > 0) {
        seconds += Step;
        upwardSpeed -= seconds * Pull;
    }
    return seconds;
}

Vec2 landingFrom(Vec2 ground, Velocity velocity, float carry) {
    return ground + Vec2{velocity.x, velocity.y} * secondsToTop(velocity.z) * FramesPerSecond * carry;
}

} // namespace

Spread drawSpread(float power, float elevation) {
    // The power beyond 1 that costs a degree at worst. Upward it depends on the kick: a flat one strays the most.
    constexpr float PerDegreeSideways = 0.1f;
    const float perDegreeUpward = (elevation - 10) / 50;
    if (power <= 1) return {};

    const float sideways = randomReal(0, (power - 1) / PerDegreeSideways);
    const float upward = randomReal(0, (power - 1) / perDegreeUpward);
    return {.direction = randomSign() * sideways, .elevation = randomSign() * upward};
}

Velocity launchVelocity(const Launch& launch, float velocityFactor) {
    const float push = launch.power * KickEfficiency;
    const Vec2 along =
        unitVector(launch.direction) * push * (NeutralElevation / launch.elevation) * launch.strength * velocityFactor;
    return {along.x, along.y, push * (launch.elevation / NeutralElevation) * launch.strength * velocityFactor};
}

void BallFlight::predictLanding(Vec2 ground) {
    landingPoint = landingFrom(ground, ballVelocity, CarryAfterStrike);
}

void BallFlight::fly(BallPlace& place, const BallData& kind, float simSpeed) {
    flightTime += TickSeconds;
    gravityStep = flightTime * Gravity * simSpeed * (pixelScale / FramesPerSecond);

    const float groundY = place.ground.y + ballVelocity.y * simSpeed;
    ballVelocity.z += gravityStep;
    if (ballRolling) {
        ballVelocity = {ballVelocity.x * kind.rollFriction, ballVelocity.y * kind.rollFriction, 0};
        landingPoint = place.ground;
        ballSpin *= SpinKeptRolling;
    }
    place.drawn = {place.drawn.x + ballVelocity.x * simSpeed,
                   place.drawn.y + ballVelocity.y * simSpeed + ballVelocity.z};
    place.ground = {place.drawn.x, groundY};
}

bool BallFlight::comeToRest(BallPlace& place) {
    if (!ballRolling || std::abs(ballVelocity.x) >= RestingSpeed || std::abs(ballVelocity.y) >= RestingSpeed) {
        return false;
    }
    ballVelocity = {};
    landingPoint = place.ground;
    place.drawn = place.ground + Vec2{0, place.radius};
    return true;
}

bool BallFlight::bounce(BallPlace& place, const BallData& kind) {
    const bool bouncedLastTick = justBounced;
    justBounced = !ballRolling && place.lift() <= 0;
    if (!justBounced) return false;

    risingGuard = false;
    place.drawn.y = place.ground.y + place.radius;
    ballVelocity = {ballVelocity.x * kind.bounceKeep, ballVelocity.y * kind.bounceKeep,
                    ballVelocity.z * kind.bounceLift};
    landingPoint = landingFrom(place.ground, ballVelocity, CarryAfterBounce);
    ballSpin *= SpinKeptBouncing;

    // Late in a flight one tick's gravity outweighs any bounce, and a lively ball would rattle for ever.
    if (std::abs(ballVelocity.z) < LeastBounce || bouncedLastTick) {
        ballRolling = true;
        ballVelocity.z = 0;
    }
    return true;
}

float BallFlight::turned(float rotation, float simSpeed) const {
    return rotation + signOf(spinDirection) * ballSpin * simSpeed + gravityStep;
}

void BallFlight::rebound() {
    constexpr float LeastKept = 0.7f;
    const float kept = randomReal(LeastKept, 1);
    ballVelocity.x *= -kept;
    ballVelocity.y *= kept;
}

Rect ballRectAt(Vec2 drawn) {
    constexpr float Side = 10;
    return {drawn.x - Side / 2, drawn.y - Side / 2, Side, Side};
}

} // namespace kickvolt
