/*
 * Checks launching, spread, gravity, bouncing and rolling on bare flight values, without a match.
 * LooseBall applies the steps of a tick in a fixed order and reports the bounce, so a test can
 * count ticks up to a landing or a stop. Most expected numbers follow from closed formulas for the
 * tick-by-tick sums.
 */
#include "match/rules/Flight.h"

#include "foundation/GameData.h"
#include "support/TestGame.h"

namespace kickvolt {
namespace {

const BallData& Plain = g_BallData[0];
const BallData& Lively = g_BallData[5];

/// A ball on its own, kicked from the origin.
struct LooseBall {
    BallFlight flight;
    BallPlace place{.drawn = {0, 24}, .ground = {}, .radius = 24};
    bool resting = false;

    /// Gives true for a bounce.
    bool tick(const BallData& kind = Plain, float simSpeed = NormalSpeed) {
        // The ball moves first, then may come to rest, and only then bounces. resting is
        // overwritten on each tick and so describes the latest one.
        flight.fly(place, kind, simSpeed);
        resting = flight.comeToRest(place);
        return flight.bounce(place, kind);
    }

    int ticksToBounce(float simSpeed) {
        // Starts at 1 so that the tick with the bounce is counted. The loop ends only with a
        // bounce, so a ball that already rolls must not be given to it.
        int ticks = 1;
        while (!tick(Plain, simSpeed)) ++ticks;
        return ticks;
    }
};

void expectNear(Velocity actual, Velocity expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

TEST(Launch, ElevationTradesLengthForHeight) {
    // Both cases fit 0.6 x strength x power x the second argument, times 45 / elevation along the
    // ground and elevation / 45 upward. Here 0.6 x 7.168 x 2 gives 8.6016, which makes 19.3536 and
    // 3.8229.
    expectNear(launchVelocity({.direction = 0, .power = 2, .elevation = 20, .strength = 7.168f}, 1),
               {19.3536f, 0, 3.8229f});
    expectNear(launchVelocity({.direction = 90, .power = 1, .elevation = 30, .strength = 7.168f}, 1.3f),
               {0, 8.3866f, 3.7274f});
}

TEST(Launch, OnlyHardKicksStray) {
    TestGame test;
    // The generator is copied to show that a kick of power 1 draws no number at all, rather than
    // drawing one that comes out as zero.
    const std::mt19937 untouched = test.game.engine.random;
    EXPECT_EQ(drawSpread(1, 20).direction, 0);
    EXPECT_EQ(test.game.engine.random, untouched);

    Spread least;
    Spread most;
    for (int kick = 0; kick < 2000; ++kick) {
        const Spread spread = drawSpread(2, 20);
        least = {std::min(least.direction, spread.direction), std::min(least.elevation, spread.elevation)};
        most = {std::max(most.direction, spread.direction), std::max(most.elevation, spread.elevation)};
    }
    // At power 2 the direction strays by up to half of the 20 and the elevation by up to a
    // quarter.
    EXPECT_NEAR(least.direction, -10, 0.1);
    EXPECT_NEAR(most.direction, 10, 0.1);
    EXPECT_NEAR(least.elevation, -5, 0.1);
    EXPECT_NEAR(most.elevation, 5, 0.1);
}

TEST(Flight, LandingIsEstimatedFromTheClimb) {
    // An upward speed of 1 is used up after 43 steps of 0.016 s.
    BallFlight rising{.ballVelocity = {5, -1, 1}};
    rising.predictLanding({100, 200});
    EXPECT_NEAR(rising.landingPoint.x, 100 + 412.8, 0.01);
    EXPECT_NEAR(rising.landingPoint.y, 200 - 82.56, 0.01);

    BallFlight falling{.ballVelocity = {5, -1, -1}};
    falling.predictLanding({100, 200});
    EXPECT_EQ(falling.landingPoint, (Vec2{100, 200}));
}

// After n ticks a ball kicked up at 4 is 4n - n(n+1)(n+2)/2700 high, which first falls below 0 at 103.
TEST(Flight, GravityGrowsUntilTheBallBounces) {
    LooseBall ball{{.ballVelocity = {5, 0, 4}, .ballSpin = 10}};
    EXPECT_TRUE(ball.flight.isRisingFromKick());
    EXPECT_EQ(ball.ticksToBounce(NormalSpeed), 103);
    EXPECT_EQ(ball.place.ground, (Vec2{515, 0}));
    EXPECT_EQ(ball.place.lift(), 0);
    // After 103 ticks gravity has taken 103 x 104 / 900 = 11.902 from the climb of 4, so the ball
    // lands at 7.902 and keeps 0.7 of it. Ground speed and spin keep 0.8.
    expectNear(ball.flight.ballVelocity, {4, 0, 5.5316f});
    EXPECT_FLOAT_EQ(ball.flight.ballSpin, 8);
    EXPECT_FALSE(ball.flight.isRisingFromKick());
}

TEST(Flight, FastForwardLengthensAKick) {
    LooseBall ball{{.ballVelocity = {5, 0, 4}}};
    EXPECT_EQ(ball.ticksToBounce(FastForward), 72);
    // The ball covers 10 a tick for 72 ticks. The tick count falls by less than half, so it lands
    // beyond the 515 of normal speed.
    EXPECT_EQ(ball.place.ground.x, 720);
}

TEST(Flight, AWeakBounceIsTheLast) {
    for (const auto& [speedAfter, rolls] : {std::pair{0.3f, true}, {0.34f, false}}) {
        // Dividing by bounceLift makes the speed after the bounce the one in the table, so the
        // limit for rolling lies between 0.3 and 0.34.
        LooseBall ball{{.ballVelocity = {1, 0, speedAfter / Plain.bounceLift}}};
        ASSERT_TRUE(ball.flight.bounce(ball.place, Plain));
        EXPECT_EQ(ball.flight.ballRolling, rolls) << speedAfter;
    }
}

TEST(Flight, TheExtraTimeBallStopsBouncing) {
    // Whether it would rattle on depends on the phase of its last bounces.
    for (int climb = 2; climb <= 12; ++climb) {
        LooseBall ball{{.ballVelocity = {1, 0, static_cast<float>(climb)}}};
        // A minute of ticks is played without stopping early, so the ball must still be at rest at
        // the very end.
        for (int tick = 0; tick < 60 * FramesPerSecond; ++tick) ball.tick(Lively);
        EXPECT_TRUE(ball.resting) << climb;
    }
}

// 5 x 0.99^n first falls below 1/30 at 499.
TEST(Flight, ABallRollingAcrossThePitchSlowsBeforeItStops) {
    LooseBall ball{{.ballVelocity = {0, 5, 0}, .ballRolling = true}};
    int ticks = 0;
    for (; !ball.resting; ++ticks) ball.tick();
    EXPECT_EQ(ticks, 499);
    EXPECT_EQ(ball.place.lift(), 0);
    EXPECT_EQ(ball.flight.landingPoint, ball.place.ground);
}

} // namespace
} // namespace kickvolt
