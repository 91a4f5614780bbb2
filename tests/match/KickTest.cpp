// Kicks, and what happens when the ball meets a player.

#include "PlayTest.h"

namespace kickvolt {
namespace {

using Kick = PlayTest;

constexpr Vec2 Midfield{3000, 1500};
// The sign of the upward speed decides the meeting: an outfield player traps a falling ball and is
// knocked down by a rising one.
constexpr Velocity Dropping{8, 2, -1};
constexpr Velocity Rising{8, 2, 3};

// The first team's power is 115, and so a forward's 103.5: his strength is 9.6 x 115.5 / 153.5 = 7.2235.
TEST_F(Kick, AThrowHasHalfThePowerNoSpreadAndIsSafeForHalfASecond) {
    GameScene& scene = start();
    scene.makeKicker(home(0));
    scene.launchElevation = 20;
    scene.matchState = MatchThrowIn;
    scene.ShotBall(90, 2);
    // The throw halves power 2 to 1, and elevation 20 gives the 45 / 20 = 2.25.
    EXPECT_NEAR(scene.flight.ballVelocity.y, 0.6 * 2.25 * 7.2235, 1e-3);
    // A kick at power 2 could stray sideways, so no speed along x shows that a throw draws no
    // spread.
    EXPECT_NEAR(scene.flight.ballVelocity.x, 0, 1e-3);
    EXPECT_EQ(scene.flight.ballSpin, 24);
    EXPECT_EQ(sounds.back(), "sound/kick1.WAV");

    wait(29);
    EXPECT_FALSE(scene.ballInPlay);
    wait(1);
    EXPECT_TRUE(scene.ballInPlay);
}

TEST_F(Kick, ATrapStopsPlayAndDrawsTheBallToTheTaker) {
    GameScene& scene = start();
    fly(home(1), Midfield, Dropping);
    runAt(home(7), Midfield - Vec2{0, 10});
    scene.checkBall();
    EXPECT_EQ(scene.matchState, MatchHold);
    EXPECT_EQ(&scene.kicker(), &home(7));
    EXPECT_EQ(scene.launchElevation, 30);
    EXPECT_TRUE(scene.controlEnabled);
    EXPECT_TRUE(heard("sound/cheer"));

    wait(60);
    // The ball ends 42 to the left of the taker's foot and 12 above it, which is the spot he kicks
    // from.
    EXPECT_EQ(scene.ballGround(), home(7).position() + (Vec2{-42, 12}));
    EXPECT_EQ(scene.ballPlace().lift(), 0);
    EXPECT_EQ(scene.clock.matchClock, 30);
}

TEST_F(Kick, WhenBothSidesTakeTheBallOnlyTheComputerKicks) {
    GameScene& scene = start();
    fly(home(1), Midfield, Dropping);
    runAt(home(3), Midfield - Vec2{10, 10});
    runAt(away(4), Midfield - Vec2{-10, 10});
    scene.checkBall();
    EXPECT_EQ(&scene.kicker(), &away(4));
    EXPECT_FALSE(scene.controlEnabled);

    wait(30);
    EXPECT_EQ(scene.ballGround(), away(4).position() + (Vec2{-42, 12}));
    // The computer waits about 30 frames, and its kick needs about 15 more to reach the ball.
    EXPECT_NEAR(waitFor(MatchFlight), 30 + 15, 1);
    EXPECT_LT(scene.flight.ballVelocity.x, 0);
}

TEST_F(Kick, OfTwoTeamMatesOnALooseBallOnlyTheFirstMeetsIt) {
    const auto bothRunAtTheBall = [this] {
        // Both stand on the same spot, so only their order in the team decides who meets the ball.
        for (const int index : {4, 5}) runAt(away(index), Midfield - Vec2{0, 10});
        match().checkBall();
    };
    start();
    fly(home(1), Midfield, Rising);
    bothRunAtTheBall();
    EXPECT_EQ(away(4).aniState, AniKnockBack);
    EXPECT_EQ(away(5).aniState, AniRun);

    start();
    fly(home(1), Midfield, Dropping);
    bothRunAtTheBall();
    EXPECT_EQ(&match().kicker(), &away(4));
    // Two seconds leave time for a second kick to sound if the other player had taken the ball
    // too.
    wait(2 * FramesPerSecond);
    EXPECT_EQ(std::ranges::count_if(sounds, [](const std::string& sound) { return sound.starts_with("sound/kick"); }),
              1);
}

TEST_F(Kick, ARisingBallFellsAnOutfieldPlayerUnlessItHasJustBeenCaught) {
    GameScene& scene = start();
    fly(home(1), Midfield, Rising);
    runAt(away(4), Midfield - Vec2{0, 10});
    scene.checkBall();
    EXPECT_EQ(away(4).aniState, AniKnockBack);
    EXPECT_EQ(&scene.kicker(), &away(4));
    EXPECT_EQ(scene.matchState, MatchFlight);
    // The ball comes back with 0.7 to 1 times its speed of 8, so x lies between -8 and -5.6.
    EXPECT_NEAR(scene.flight.ballVelocity.x, -0.85 * 8, 0.15 * 8);
    // The same factor scales y, but y keeps its sign: with 0.85 the speed becomes -6.8 and 1.7.
    EXPECT_FLOAT_EQ(scene.flight.ballVelocity.y, -scene.flight.ballVelocity.x / 4);

    runAt(home(KeeperIndex), Midfield - Vec2{0, 10});
    // Both meet the ball in the same check. The keeper's catch comes first and stops play, so the
    // opponent is left idle instead of being felled.
    runAt(away(5), Midfield - Vec2{0, 10});
    scene.checkBall();
    EXPECT_EQ(&scene.kicker(), &home(KeeperIndex));
    EXPECT_LT(home(KeeperIndex).stamina, home(KeeperIndex).maxStamina);
    EXPECT_EQ(away(5).aniState, AniIdle);
}

TEST_F(Kick, APunchThrowsTheKeeperBackAndLeavesTheLastTouch) {
    GameScene& scene = start();
    // The last argument lifts the ball 60 off the ground, and the keeper punches it instead of
    // holding it.
    fly(home(1), Midfield, Dropping, 60);
    Player& keeper = runAt(away(KeeperIndex), Midfield - Vec2{0, 10});
    scene.simSpeed = SlowMotion;
    scene.checkBall();
    EXPECT_EQ(keeper.aniState, AniKnockBack);
    EXPECT_FALSE(keeper.knockDirection);
    EXPECT_EQ(keeper.hitDamage, 103 / 5);
    // A punch does not make the keeper the kicker, so the last touch still belongs to the other
    // side.
    EXPECT_EQ(&scene.kicker(), &home(1));
    EXPECT_LT(scene.flight.ballVelocity.x, 0);
    EXPECT_EQ(scene.simSpeed, NormalSpeed);
}

TEST_F(Kick, AfterAMinuteTheNearestOutfieldPlayerGetsTheBallEvenIfHeIsDown) {
    GameScene& scene = start();
    fly(away(1), Midfield);
    // The keeper is nearer, at 60 against 100, and must be passed over all the same.
    home(KeeperIndex).moveTo(Midfield + Vec2{60, 0});
    const Vec2 fallenAt = Midfield + Vec2{0, 100};
    home(6).moveTo(fallenAt);
    home(6).setHitFrame(100, 1);
    home(6).setState(AniKnockBack);

    // Just under a minute nothing may happen; at exactly 60 the ball is given away.
    scene.flight.flightTime = 59.9f;
    scene.checkBall();
    EXPECT_EQ(scene.matchState, MatchFlight);
    scene.flight.flightTime = 60;
    scene.checkBall();
    wait(60);
    EXPECT_EQ(&scene.kicker(), &home(6));
    EXPECT_EQ(home(6).aniState, AniIdle);
    EXPECT_EQ(scene.ballGround(), fallenAt + (Vec2{-42, 12}));
}

TEST_F(Kick, AShotIntoAGoalAreaOverridesFastForwardAndComesOffTheBar) {
    GameScene& scene = start();
    // A lift of 300 brings the shot against the bar, so it turns back and play goes on without a
    // goal.
    fly(home(1), toWorld(1470, 420), {20, 0, 0}, 300);
    scene.simSpeed = FastForward;
    wait(1);
    EXPECT_EQ(scene.simSpeed, SlowMotion);

    wait(20);
    EXPECT_EQ(scene.matchState, MatchFlight);
    EXPECT_LT(scene.flight.ballVelocity.x, 0);
    EXPECT_EQ(scene.simSpeed, NormalSpeed);
    // The rebound cannot be played at once.
    EXPECT_FALSE(scene.ballInPlay);
}

TEST_F(Kick, TheCameraKeepsUpWithTheBall) {
    GameScene& scene = start();
    fly(home(1), Midfield, {10, 0, 0}, 200);
    wait(3);
    // Three frames at 10 put the ball at 3030, and the layer shifts the other way to keep it at
    // 640 across the screen.
    EXPECT_EQ(scene.fieldLayer->position().x, 640 - 3030);
    // The camera aims halfway between the ball's ground point and its drawn centre, which is 200 +
    // 24 higher. The tolerance covers the little the ball has fallen in three frames.
    EXPECT_NEAR(scene.fieldLayer->position().y, 360 - (1500 + 224 / 2.0 + 10), 0.1);
}

} // namespace
} // namespace kickvolt
