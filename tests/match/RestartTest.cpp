// Outs, goals and the ends of the periods, each through to the next kick.

#include "PlayTest.h"

#include "foundation/DataManager.h"

namespace kickvolt {
namespace {

// At ground height both points count as goals: x 100 is past the left mark and x 1520 past the
// right one at 1514, level with the mouth.
constexpr Vec2 InLeftGoal = toWorld(100, 472);
constexpr Vec2 InRightGoal = toWorld(1520, 472);
// Ten world units beyond the top line at 855 * 4 = 3420, near enough for the throw to be taken
// from this very point.
constexpr Vec2 OverTheTop{3000, 3430};

class Restart : public PlayTest {
protected:
    // One frame for the out to be noticed, then 90 until the players stand ready for the restart.
    void waitForSetUp() { wait(1 + 90); }

    /// Runs the clock into a mark with the ball in the air, then lets a player trap it.
    void playToMark(float mark, Player& taker) {
        constexpr Vec2 Spot{3000, 1200};
        // The clock is 15 units short of the mark and reaches it within the wait. At a height of
        // 300 the ball is beyond the keepers, who touch it below 70, so the clock stops while the
        // flight goes on.
        match().clock.matchClock = mark - 15;
        fly(home(1), Spot, {}, 300);
        wait(5);
        EXPECT_EQ(match().clock.matchClock, mark);
        EXPECT_EQ(match().matchState, MatchFlight);

        // The ball flies again, now at ground height and with the taker 10 below it, so that he
        // traps it: his possession is what ends the period.
        fly(home(1), Spot);
        runAt(taker, Spot - Vec2{0, 10});
        wait(2);
    }
};

TEST_F(Restart, TheOtherSideTakesGoalKicksAndCorners) {
    // Home plays to the right in the first half, so a ball off a visitor gives a goal kick at the
    // left end and a corner at the right one. The second half turns this round.
    const struct {
        Half half;
        PlayerTeam lastTouch;
        Vec2 out; // Pitch units, as is the spot.
        MatchState restart;
        Vec2 spot;
        float ballSide;
    } cases[] = {
        {Half::First, TeamAway, {100, 700}, MatchGoalKick, {208, 603}, 1},
        {Half::First, TeamHome, {1520, 200}, MatchGoalKick, {1412, 342}, -1},
        {Half::First, TeamAway, {1520, 700}, MatchCornerKick, {1503, 839}, -1},
        {Half::Second, TeamAway, {100, 200}, MatchCornerKick, {117, 106}, 1},
        {Half::Second, TeamHome, {1520, 200}, MatchCornerKick, {1503, 106}, -1},
    };
    for (const auto& [half, lastTouch, out, restart, spot, ballSide] : cases) {
        SCOPED_TRACE(format("%f, %f", out.x, out.y));
        GameScene& scene = start();
        scene.half = half;
        fly(scene.sides[lastTouch].players[0], out * pixelScale);
        waitForSetUp();

        const Player& taker = scene.kicker();
        EXPECT_EQ(scene.matchState, restart);
        EXPECT_EQ(taker.team, opponentOf(lastTouch));
        EXPECT_EQ(taker.type == GK, restart == MatchGoalKick);
        EXPECT_EQ(taker.position(), spot * pixelScale);
        // The ball lies 42 away from the end line, on the side of the pitch: in the first case its
        // x is 208 * 4 + 42 = 874.
        EXPECT_EQ(scene.ballGround(), taker.position() + (Vec2{42 * ballSide, 12}));
        EXPECT_EQ(scene.controlEnabled, taker.team == TeamHome);
    }
}

TEST_F(Restart, TheFarthestPlayerThrowsInAndStaysOnTheSpotThoughHeWasFalling) {
    GameScene& scene = start();
    home(5).moveTo({100, 100});
    fly(away(0), OverTheTop);
    // Six frames short of the 91 that a restart takes to set up, so that his fall runs into it.
    wait(85);
    home(5).setHitFrame(100, 1);
    home(5).setState(AniKnockBack);
    wait(120);

    EXPECT_EQ(&scene.kicker(), &home(5));
    EXPECT_EQ(home(5).aniState, AniDrawingHold);
    EXPECT_EQ(home(5).position(), OverTheTop);
    EXPECT_EQ(scene.ball.sprite->position().y, OverTheTop.y + 144);
    EXPECT_EQ(home(1).position(), toWorld(1130, 470));
    EXPECT_EQ(away(1).position(), toWorld(490, 470));
}

// For the visitors in the first half alone, the taker is the farthest from the landing point rather than from the
// out point, and a goal kick has the keeper's elevation rather than that player's.
TEST_F(Restart, TheVisitorsRestartTheirOwnWayInTheFirstHalf) {
    constexpr int Forward = 0;
    constexpr int Defender = 7;
    const struct {
        Half half;
        PlayerTeam side;
        MatchState restart;
        RestartKind out;
        int taker;
        float elevation;
    } cases[] = {
        {Half::First, TeamAway, MatchThrowIn, OutTop, Defender, 30},
        {Half::Second, TeamAway, MatchThrowIn, OutTop, Forward, 20},
        {Half::First, TeamAway, MatchGoalKick, OutRightUpper, KeeperIndex, 23},
        {Half::Second, TeamAway, MatchGoalKick, OutLeftUpper, KeeperIndex, 20},
        {Half::First, TeamHome, MatchGoalKick, OutLeftUpper, KeeperIndex, 20},
    };
    for (const auto& [half, side, restart, out, taker, elevation] : cases) {
        SCOPED_TRACE(format("half %d, out %d", static_cast<int>(half), static_cast<int>(out)));
        GameScene& scene = start();
        scene.half = half;
        // The two stand so that the taker tells which point was measured from. From the out point
        // at x 3000 the forward is about 12,000 away and the defender 6,000; from the landing
        // point at -3000 it is the other way round.
        scene.sides[side].players[Forward].moveTo({-9000, 1000});
        scene.sides[side].players[Defender].moveTo({9000, 1000});
        // The restart goes to the opponents of the last kicker.
        scene.makeKicker(scene.sides[opponentOf(side)].players[0]);
        scene.outPoint = OverTheTop;
        scene.flight.landingPoint = {-3000, 1000};
        scene.matchState = restart;
        scene.restartKind = out;
        scene.resetPosition();
        EXPECT_EQ(scene.kickerIndex, taker);
        EXPECT_EQ(scene.launchElevation, elevation);
    }
}

TEST_F(Restart, TheComputerThrowsIntoThePitchAfterTwoSeconds) {
    GameScene& scene = start();
    fly(home(0), OverTheTop);
    waitForSetUp();
    // Two seconds of waiting, then 6 frames for the throw itself.
    EXPECT_NEAR(waitFor(MatchFlight), 120 + 6, 1);
    // Down from the top line, at most 45 degrees to either side.
    EXPECT_LE(scene.flight.ballVelocity.y, -std::abs(scene.flight.ballVelocity.x));
}

TEST_F(Restart, AGoalIsCountedCelebratedAndKickedOffByTheOtherSide) {
    GameScene& scene = start(SelectCampaign);
    away(2).setState(AniStunned);
    // A goal gives back half of the maximum, so this quarter becomes three quarters.
    away(KeeperIndex).stamina = away(KeeperIndex).maxStamina / 4;
    fly(home(4), InRightGoal);
    wait(1);
    EXPECT_EQ(scene.matchState, MatchGoal);
    EXPECT_THAT(texts(), testing::Contains("1 - 0"));
    EXPECT_EQ(DataManager::getGoalCount(4), 1);
    EXPECT_EQ(home(0).aniState, AniCeremony);
    EXPECT_EQ(away(0).aniState, AniLose);
    EXPECT_EQ(away(2).aniState, AniStunned);
    // The goal does not cut the stun short; the pose of the beaten side waits as the next state.
    EXPECT_EQ(away(2).nextState, AniLose);
    EXPECT_FLOAT_EQ(away(KeeperIndex).stamina, away(KeeperIndex).maxStamina * 0.75f);

    wait(60 + 210);
    EXPECT_EQ(scene.kicker().team, TeamAway);
    EXPECT_EQ(scene.kicker().position(), (Vec2{3240 + 42, 1890 - 48}));
    // The one tick of flight took 30 units, and the celebration adds none.
    EXPECT_EQ(scene.clock.matchClock, 30);
    EXPECT_NEAR(waitFor(MatchFlight), 120 + 15, 1);
}

TEST_F(Restart, AnOwnGoalInTheSecondHalfCountsForTheVisitors) {
    GameScene& scene = start();
    scene.half = Half::Second;
    // The sides have changed ends, so this is home's own goal. The visitors' score now stands on
    // the left, hence 1 - 0.
    fly(home(4), InRightGoal);
    waitFor(MatchAfterGoal);
    EXPECT_EQ(scene.away().score, 1);
    EXPECT_THAT(texts(), testing::Contains("1 - 0"));

    run("tap 300 300");
    EXPECT_EQ(scene.matchState, MatchHold);
    EXPECT_EQ(scene.kicker().team, TeamHome);
    EXPECT_EQ(scene.kicker().position().x, 3240 + 42);
    EXPECT_TRUE(scene.controlEnabled);
}

TEST_F(Restart, HalfTimeWaitsForAPossessionThenChangesEnds) {
    GameScene& scene = start();
    home(3).stamina = home(3).maxStamina / 2;
    playToMark(MatchClock::HalfTime, away(4));
    EXPECT_EQ(scene.matchState, MatchBreak);
    EXPECT_FLOAT_EQ(home(3).stamina, home(3).maxStamina * 0.8f);

    // The break and the change of ends must not count as a kick.
    const int kicks = scene.kicks;
    waitFor(MatchHold);
    EXPECT_EQ(scene.kicks, kicks);
    EXPECT_EQ(scene.kicker().team, TeamAway);
    EXPECT_EQ(home(KeeperIndex).position(), toWorld(1490, 470));
    EXPECT_FALSE(scene.controlEnabled);
    waitFor(MatchFlight);
}

TEST_F(Restart, AnOutOnTheStoppedClockEndsTheHalfAtItsKick) {
    GameScene& scene = start();
    scene.clock.matchClock = MatchClock::HalfTime - 15;
    fly(home(0), OverTheTop);
    // The clock soon stands on the mark, yet the throw is still set up and taken: 1 + 90 + 120 + 6
    // = 217 frames. The half ends at the throw, without waiting for a possession.
    EXPECT_NEAR(waitFor(MatchBreak), 1 + 90 + 120 + 6, 2);
}

TEST_F(Restart, FullTimeEndsAMatchThatIsNotLevel) {
    for (const auto& [winner, keeperPose] : {std::pair{TeamAway, AniCeremony}, {TeamHome, AniIdle}}) {
        GameScene& scene = start();
        scene.half = Half::Second;
        scene.sides[winner].score = 1;
        playToMark(MatchClock::FullTime, home(4));
        EXPECT_EQ(scene.matchState, MatchOver);
        EXPECT_EQ(scene.sides[winner].players[0].aniState, AniCeremony);
        EXPECT_EQ(scene.sides[winner].keeper().aniState, keeperPose);
        EXPECT_EQ(scene.sides[opponentOf(winner)].keeper().aniState, AniLose);
    }
    // The button is looked for once three seconds and a frame have gone by, in the last of the two
    // matches.
    wait(3 * FramesPerSecond + 1);
    run("click ui/ib_ok.png");
}

TEST_F(Restart, ADrawGoesToAGoldenGoalWithTheLivelyBall) {
    GameScene& scene = start();
    scene.half = Half::Second;
    playToMark(MatchClock::FullTime, away(4));
    waitFor(MatchHold);
    // The usual draw gives kinds up to 4, so a 5 shows that the ball was changed for the extra
    // period.
    EXPECT_EQ(scene.ball.kind, 5);
    EXPECT_EQ(scene.kicker().team, TeamHome);
    EXPECT_EQ(home(KeeperIndex).position(), toWorld(130, 470));

    fly(away(0), InLeftGoal);
    EXPECT_NEAR(waitFor(MatchOver), 1 + 60, 1);
    EXPECT_EQ(home(KeeperIndex).aniState, AniLose);
}

TEST_F(Restart, TwoPlayersWhoAreLevelPlayStraightOn) {
    GameScene& scene = start(Select1PVs2P);
    // Two players have no second half: this mark is already their full time, and at a level score
    // the next goal decides.
    playToMark(MatchClock::HalfTime, away(4));
    EXPECT_EQ(scene.matchState, MatchHold);
    EXPECT_EQ(scene.turnOwner, TeamAway);
    EXPECT_TRUE(scene.controlEnabled);

    fly(away(4), InLeftGoal);
    waitFor(MatchOver);
}

TEST_F(Restart, TheWinningPoseFillsTheAttackedBox) {
    GameScene& scene = start();
    scene.setWinPosition();
    // The keeper has the last index and is left out. The box spans x 1296 to 1296 + 218 = 1514, up
    // to the right goal line, which home attacks in the first half.
    for (int index = 0; index < KeeperIndex; ++index) {
        EXPECT_TRUE(toWorld(1296, 246, 218, 453).contains(home(index).position())) << index;
    }
    EXPECT_EQ(scene.referee->body->opacity(), Transparent);
}

} // namespace
} // namespace kickvolt
