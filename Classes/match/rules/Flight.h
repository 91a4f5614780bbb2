#pragma once

#include "match/rules/Pitch.h"

namespace kickvolt {

struct BallData;

/// The elevation at which a kick is neither flattened nor lifted.
inline constexpr float NeutralElevation = 45;

/// World units a tick: x and y along the ground, z upward.
struct Velocity {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// Where the ball is, in world units.
struct BallPlace {
    Vec2 drawn;       ///< The centre of its picture.
    Vec2 ground;      ///< Its shadow, which the rules test.
    float radius = 0; ///< How far the one lies above the other at rest.

    /// The height above the ground.
    float lift() const { return drawn.y - (ground.y + radius); }
};

/// A kick's random error, in degrees.
struct Spread {
    float direction = 0;
    float elevation = 0;
};

/// Grows with the power. Up to a power of 1 there is none, and nothing is drawn.
Spread drawSpread(float power, float elevation);

struct Launch {
    float direction = 0;
    float power = 1;
    float elevation = NeutralElevation;
    float strength = 0; ///< The kicker's, from `GameData::setBallSpeed`.
};

/// A low elevation flattens and lengthens a kick; a high one lifts and shortens it.
Velocity launchVelocity(const Launch& launch, float velocityFactor);

/// The motion of the ball since its last kick.
struct BallFlight {
    Velocity ballVelocity{};
    float flightTime = 0;  ///< Seconds.
    float gravityStep = 0; ///< This tick's change of the upward speed. It grows with the flight time.
    float ballSpin = 0;    ///< Degrees a tick.
    Facing spinDirection = FacingRight;
    Vec2 landingPoint{}; ///< A rough estimate, for the chasers to run to.
    bool ballRolling = false;
    bool risingGuard = true; ///< It has not bounced yet.
    bool justBounced = false;

    /// Sets the landing point of a ball that has just been struck.
    void predictLanding(Vec2 ground);

    // One tick is these three, in this order.

    void fly(BallPlace& place, const BallData& kind, float simSpeed);
    /// Gives true while the ball lies still.
    bool comeToRest(BallPlace& place);
    /// Gives true if the ball has met the ground in this tick.
    bool bounce(BallPlace& place, const BallData& kind);

    /// The picture's rotation after this tick.
    float turned(float rotation, float simSpeed) const;

    /// Sends the ball back along the pitch, at random a little slower.
    void rebound();

    /// Such a ball is too hot for an outfield player to trap.
    bool isRisingFromKick() const { return risingGuard && ballVelocity.z > 0; }
};

/// The small square around the drawn ball that touches figures and zones.
Rect ballRectAt(Vec2 drawn);

} // namespace kickvolt
