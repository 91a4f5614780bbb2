/*
 * Plays touches into an open match and checks the arrow, hints, kicks and game speed that result.
 * The finger stays down from pull through slideBy until letGo, so the order of these calls is the
 * gesture itself; run plays touches from a script instead. Results are read straight from the
 * scene, often after some frames, since the ball leaves later than the release. The table of
 * restart drags needs no scene and calls its rule directly.
 */
#include "SceneTest.h"
#include "match/rules/Drag.h"

namespace kickvolt {
namespace {

using Aiming = SceneTest;

TEST_F(Aiming, TheBallGoesOppositeTheDragWithPowerFromItsLength) {
    struct Case {
        MatchMode mode;
        Vec2 drag;
        float direction;
        float power;
    };
    // The shot's angle is that of the reversed drag: {-200, 200} turns into {200, -200}, which is
    // 315 degrees. A length of 75 gives power 1.5, while 40 and about 283 give 1 and 2.
    for (const auto& [mode, drag, direction, power] :
         {Case{SelectCampaign, {40, 0}, 180, 1}, Case{Select1PVsCPU, {0, -75}, 90, 1.5f},
          Case{SelectPVP, {-200, 200}, 315, 2}}) {
        GameScene& game = open(mode);
        pull(drag);
        ASSERT_TRUE(game.aim.aimArrow);
        EXPECT_NEAR(game.aim.shotDirection, direction, 0.01);
        EXPECT_FLOAT_EQ(game.aim.shotPower, power);
        EXPECT_FLOAT_EQ(game.aim.aimArrow->scale().y, power / 2);
        wait(7);
        // The drawn angle may stray by up to power - 1 degrees: at power 1 it has to match within
        // 0.01, at power 2 it may be 1.01 off.
        EXPECT_NEAR(game.aim.aimArrow->rotation(), 450 - direction, power - 1 + 0.01);

        letGo();
        EXPECT_EQ(game.kicker().aniState, AniKick);
        EXPECT_THAT(game.ball.shadow->children(), testing::IsEmpty());
        // The ball leaves during the kick animation, so the match still holds after 13 frames and
        // is in flight by 16.
        wait(13);
        EXPECT_EQ(game.matchState, MatchHold);
        wait(3);
        EXPECT_EQ(game.matchState, MatchFlight);
    }
}

TEST_F(Aiming, AShortDragOrOneOutOfTurnKicksNothing) {
    GameScene& game = open();
    // This drag is 39 long, one less than the shortest drag that kicks in the test above.
    run("drag 400 400 361 400");

    // The finger comes down while control is off. Turning control on halfway must not turn that
    // touch into an aim, even with a slide of 100.
    game.controlEnabled = false;
    pull({});
    game.controlEnabled = true;
    slideBy({-100, 0});
    letGo();

    pull({-100, 0});
    input().cancel();
    // Thirty frames are more than a kick needs to launch, so a kick started by any of these
    // touches would show as MatchFlight.
    run("tap 400 400\nwait 30");
    EXPECT_EQ(game.matchState, MatchHold);
}

TEST_F(Aiming, DraggingBackPastTheStartOffersToCancel) {
    GameScene& game = open();
    pull({60, 0});
    EXPECT_TRUE(isLit(game.hud.wrongWayHint));
    EXPECT_FALSE(game.kicker().isFlipped());
    EXPECT_EQ(game.ballGround().x, game.kicker().position().x - 42);

    // slideBy counts from the finger's present place, so 60 - 120 puts it 60 to the other side of
    // the start.
    slideBy({-120, 0});
    EXPECT_TRUE(isLit(game.hud.cancelHint));
    EXPECT_FALSE(isLit(game.hud.wrongWayHint));
    EXPECT_FALSE(isLit(game.aim.aimArrow));
    slideBy({120, 0});
    EXPECT_FALSE(isLit(game.hud.cancelHint));
    EXPECT_TRUE(isLit(game.aim.aimArrow));

    slideBy({-120, 0});
    letGo();
    wait(30);
    EXPECT_EQ(game.matchState, MatchHold);
    EXPECT_FALSE(isLit(game.hud.cancelHint));
    // The same offset that cancelled before now aims, because a new touch takes its side from its
    // own first move.
    pull({-60, 0});
    EXPECT_FALSE(isLit(game.hud.wrongWayHint));
    EXPECT_TRUE(game.aim.aimArrow);
}

TEST_F(Aiming, OnlyTheLastMoveToEitherSideDecidesWhetherAReleaseKicks) {
    struct Case {
        std::vector<Vec2> moves; ///< Where the finger goes, from where it came down.
        bool cancels;
    };
    const Case cases[] = {
        {{{60, 0}}, false},
        {{{-60, 0}}, false},
        {{{0, 60}}, false},
        {{{60, 0}, {0, 60}}, false},
        {{{60, 0}, {-60, 0}}, true},
        {{{60, 0}, {-60, 0}, {-90, 30}}, true},
        {{{60, 0}, {-60, 0}, {90, 0}}, false},
        // Straight up or down the pitch is on neither side, and changes nothing.
        {{{60, 0}, {-60, 0}, {0, 60}}, true},
    };
    for (const auto& [moves, cancels] : cases) {
        GameScene& game = open();
        pull(moves.front());
        // The moves are offsets from the first contact but slideBy wants steps: going from {60, 0}
        // to {-60, 0} is a step of {-120, 0}.
        for (std::size_t move = 1; move < moves.size(); ++move) slideBy(moves[move] - moves[move - 1]);
        const std::string trace = testing::PrintToString(moves);
        EXPECT_EQ(isLit(game.hud.cancelHint), cancels) << trace;
        EXPECT_EQ(isLit(game.aim.aimArrow), !cancels) << trace;

        letGo();
        EXPECT_EQ(game.kicker().aniState == AniKick, !cancels) << trace;
        EXPECT_FALSE(isLit(game.hud.cancelHint)) << trace;
    }
}

TEST(Drag, ARestartMayNotGoBackOverItsLines) {
    struct Case {
        MatchState state;
        RestartKind restart;
        std::string_view allowed; ///< Of the drags to the upper left, upper right, lower left and lower right.
    };
    constexpr Case cases[] = {
        {MatchThrowIn, OutTop, "yy--"},          {MatchThrowIn, OutBottom, "--yy"},
        {MatchGoalKick, OutLeftLower, "y-y-"},   {MatchGoalKick, OutRightGoal, "-y-y"},
        {MatchCornerKick, OutLeftUpper, "y---"}, {MatchCornerKick, OutRightUpper, "-y--"},
        {MatchCornerKick, OutLeftLower, "--y-"}, {MatchCornerKick, OutRightLower, "---y"},
        {MatchHold, OutLeftGoal, "yyyy"},
    };
    for (const auto& [state, restart, expected] : cases) {
        std::string allowed;
        // The drags run in the order of the letters in the table. The shot goes the opposite way,
        // so a throw from the top line allows the two upward drags, which send the ball down into
        // the pitch.
        for (const Vec2 drag : {Vec2{-50, 50}, {50, 50}, {-50, -50}, {50, -50}}) {
            allowed += leavesPitch(drag, state, restart) ? '-' : 'y';
        }
        EXPECT_EQ(allowed, expected) << state << " " << restart;
    }
}

TEST_F(Aiming, AThrowOutOfThePitchSpendsTheTouch) {
    GameScene& game = open();
    // The restart is described first, and resetPosition then places the figures for it.
    game.matchState = MatchThrowIn;
    game.restartKind = OutTop;
    game.lastTouchEnd = End::Right;
    game.outPoint = toWorld(600, 856);
    game.resetPosition();
    wait(2);

    pull({60, -10});
    EXPECT_EQ(game.ball.sprite->position(), (game.kicker().position() + Vec2{28, 144}));
    // The finger is now at {60, 70}, which would throw into the pitch, yet the earlier outward aim
    // has already used up this touch. Only a new touch can throw.
    slideBy({0, 80});
    letGo();
    wait(30);
    EXPECT_EQ(game.matchState, MatchThrowIn);

    run("drag 400 400 400 480\nwait 8");
    EXPECT_EQ(game.matchState, MatchFlight);
}

TEST_F(Aiming, AFingerHeldInFlightDoublesTheSpeedButNotInSlowMotion) {
    GameScene& game = open();
    run("drag 400 400 300 400\nwait 20\npress 400 400");
    EXPECT_EQ(game.simSpeed, FastForward);
    EXPECT_TRUE(isLit(game.hud.fastForwardIcon));
    run("release");
    EXPECT_EQ(game.simSpeed, NormalSpeed);
    EXPECT_FALSE(isLit(game.hud.fastForwardIcon));

    game.simSpeed = SlowMotion;
    pull({});
    EXPECT_EQ(game.simSpeed, SlowMotion);
}

TEST_F(Aiming, AGoalEndsFastForwardAndSlowMotionThoughTheFingerStaysDown) {
    for (const float speed : {FastForward, SlowMotion}) {
        GameScene& game = open();
        game.home().keeper().moveTo(World.centre());
        run("drag 400 400 300 400\nwait 20");
        const bool slow = speed == SlowMotion;
        // The slow case gets its speed from a shot close to the left goal, and the frame after it
        // lets the scene slow down before the finger presses.
        if (slow) fly(game.kicker(), toWorld(112, 472), {-8, 0, 0});
        wait(1);
        run("press 400 400");
        ASSERT_EQ(game.simSpeed, speed);
        EXPECT_EQ(isLit(game.hud.fastForwardIcon), !slow);
        EXPECT_EQ(isLit(game.stadium.goalLines[0]), slow);

        // The ball enters the goal mouth only after fast forward has been checked, as a shot near
        // the goal would have replaced that speed.
        if (!slow) fly(game.kicker(), goalMouth(End::Left).centre());
        waitFor(MatchGoal, 30);
        EXPECT_EQ(game.simSpeed, NormalSpeed) << speed;
        EXPECT_FALSE(isLit(game.hud.fastForwardIcon)) << speed;
        for (const Shared<Sprite>& line : game.stadium.goalLines) EXPECT_FALSE(isLit(line)) << speed;

        // The late release must leave the speed alone, since the goal has already reset it.
        wait(30);
        run("release");
        EXPECT_EQ(game.simSpeed, NormalSpeed) << speed;
    }
}

TEST_F(Aiming, ATapSkipsTheCelebrationWhateverIsLeftOfItsBanners) {
    for (const int frames : {70, 200}) {
        GameScene& game = open();
        scoreAt(End::Left);
        wait(frames);
        run("tap 400 400");
        EXPECT_EQ(game.matchState, MatchHold);
        for (const Weak<Node>& banner : game.overlays.goalBanners) EXPECT_TRUE(banner.expired());

        // The referee has to keep choosing new targets after the skip, so his target must differ
        // 200 frames later.
        const Vec2 target = game.refereeTarget;
        wait(200);
        EXPECT_NE(game.refereeTarget, target);
    }
}

} // namespace
} // namespace kickvolt
