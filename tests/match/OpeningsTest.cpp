/*
 * Plays the moments before the first kick with scripted touches: the tutorial, the taps by which
 * two players show that they are ready, and the kick-off from either half of the screen. An
 * opening runs in stages, so the taps have to come in order, the left side before the right one.
 */
#include "SceneTest.h"

namespace kickvolt {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using Openings = SceneTest;

TEST_F(Openings, TheTutorialWaitsForATapAndEndsForGoodAtTheFirstAim) {
    keys::isTuto.set(false);
    GameScene& game = open(SelectCampaign);
    run("wait 200\ndrag 400 400 300 400\nback\nback");
    EXPECT_EQ(game.matchState, MatchTutorial);
    EXPECT_THAT(texts(), Contains("Your team color is blue."));
    EXPECT_TRUE(fails("click ui/b_pause.png"));

    run("wait 180\ntap 400 400");
    EXPECT_EQ(game.matchState, MatchHold);
    EXPECT_THAT(texts(), Not(Contains("Your team color is blue.")));
    EXPECT_THAT(texts(), Contains(HasSubstr("Pull back")));
    // The tap closes the text but leaves the key alone. It changes at the first aim, even before
    // the finger is lifted.
    EXPECT_FALSE(keys::isTuto.get());

    pull({-60, 0});
    EXPECT_TRUE(keys::isTuto.get());
    EXPECT_THAT(texts(), Not(Contains(HasSubstr("Pull back"))));
    EXPECT_TRUE(game.hud.pauseButton->isVisible());
    EXPECT_EQ(open(SelectCampaign).matchState, MatchHold);
}

TEST_F(Openings, TwoPlayersEachTapTheirSideButNotUnderThePause) {
    GameScene& game = open(Select1PVs2P);
    // A tap at exactly 320 counts for neither side: 319 is accepted for the left one and 321 for
    // the right one.
    run("wait 40\ntap 320 300");
    EXPECT_TRUE(isLit(game.home().areaHint));
    run("tap 319 300\nwait 40\ntap 320 300");
    EXPECT_TRUE(isLit(game.away().areaHint));
    EXPECT_FALSE(isLit(game.home().areaHint));

    run("back\ntap 1100 300\nclick ui/b_resume.png");
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(game.matchState, MatchIdle);
    run("tap 321 300");
    EXPECT_EQ(game.matchState, MatchHold);
}

TEST_F(Openings, EitherOfTwoPlayersMayKickOffFromHisOwnHalfOfTheScreen) {
    for (const PlayerTeam first : BothSides) {
        // The side that kicks off can differ between openings, so matches are opened until it
        // fits, 50 at most. The assertion on the kicker catches the case where it never did.
        for (int tries = 0; tries < 50 && open(Select1PVs2P).turnOwner != first;) ++tries;
        GameScene& game = match();
        run("wait 40\ntap 100 300\nwait 40\ntap 900 300\nwait 40");
        ASSERT_EQ(game.kicker().team, first);
        const float forward = first == TeamHome ? 1 : -1;
        EXPECT_EQ(game.kicker().position().x, game.ballGround().x - forward * 42);

        pull({-forward * 80, 0}, {640 + forward * 200, 300});
        EXPECT_FALSE(game.aim.aimArrow);
        EXPECT_TRUE(isLit(game.hud.wrongAreaMark));
        EXPECT_TRUE(isLit(game.sides[first].areaHint));
        letGo();

        pull({-forward * 80, 0}, {640 - forward * 200, 300});
        EXPECT_FALSE(isLit(game.hud.wrongWayHint));
        letGo();
        wait(20);
        EXPECT_GT(forward * game.flight.ballVelocity.x, 0);
    }
}

} // namespace
} // namespace kickvolt
