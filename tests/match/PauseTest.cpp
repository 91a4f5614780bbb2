/*
 * Interrupts a match by the back key, the pause button, a trip to the background and the break at
 * half time, then checks what stands still and what goes on. A script brings the scene into a
 * state, some frames pass, and the match state, the ball or the director's pause is compared. The
 * match and the director are paused separately, so leaving a match has to lift the director's
 * pause too.
 */
#include "SceneTest.h"
#include "foundation/Activity.h"
#include "foundation/Callbacks.h"
#include "foundation/GameData.h"

namespace kickvolt {
namespace {

using testing::Contains;

using Pause = SceneTest;

TEST_F(Pause, FreezesAFlightAndResumesIt) {
    GameScene& game = open();
    run("drag 400 400 300 400\nwait 20");
    for (const auto& [pause, resume] : {std::pair{"back", "back"},
                                        {"click ui/b_pause.png", "click ui/b_resume.png"},
                                        {"background\nforeground\nwait 1", "click ui/b_pause.png"}}) {
        run(pause);
        const Vec2 ball = game.ballGround();
        wait(30);
        EXPECT_EQ(game.matchState, MatchPaused);
        EXPECT_EQ(game.ballGround(), ball);
        run(resume);
        wait(1);
        EXPECT_EQ(game.matchState, MatchFlight);
        EXPECT_NE(game.ballGround(), ball);
        EXPECT_TRUE(fails("click ui/b_resume.png"));
    }
}

TEST_F(Pause, OneResumeResumesAfterATripToTheBackgroundFromAPopup) {
    for (const char* popup : {"back", "back\nclick ui/b_abandon.png"}) {
        GameScene& game = open(SelectCampaign);
        run("drag 400 400 300 400\nwait 20");
        run(popup);
        run("background\nforeground\nwait 30");
        // The question about abandoning has to be cancelled first; that leads back to the pause
        // menu with its resume button.
        if (game.matchState == MatchAbandon) run("click ui/pb_cancel.png");
        run("click ui/b_resume.png\nwait 30");
        EXPECT_EQ(game.matchState, MatchFlight) << popup;
        EXPECT_FALSE(director().isPaused()) << popup;
    }
}

TEST_F(Pause, TakesTheAimAndItsHintsAway) {
    GameScene& game = open();
    // A pull of 60 forwards goes the wrong way; sliding on by -120 makes it -60, a proper pull
    // back. The pause has to drop either aim, so that moving and lifting the finger afterwards
    // kicks nothing.
    for (const float slide : {0, -120}) {
        pull({60, 0});
        slideBy({slide, 0});
        run("back\nback");
        EXPECT_FALSE(isLit(game.hud.wrongWayHint));
        EXPECT_FALSE(isLit(game.hud.cancelHint));
        slideBy({80, 0});
        letGo();
        wait(30);
        EXPECT_EQ(game.matchState, MatchHold);
    }
}

TEST_F(Pause, QuittingLeavesAtOnceAndKeepsOnlyAnOnlineLoss) {
    keys::SOUND.set(true);
    // The online mode comes last because its loss stays stored: placed earlier, its 1 would fail
    // the check for 0 in the modes after it.
    for (const MatchMode mode : {Select1PVs2P, Select1PVsCPU, SelectPVP}) {
        open(mode);
        run("back\nclick ui/b_quit.png");
        EXPECT_EQ(sceneName(), "TitleScene");
        EXPECT_FALSE(director().isPaused());
        EXPECT_EQ(music, "sound/bgm1.mp3");
        EXPECT_EQ(keys::Lose.get(), mode == SelectPVP ? 1 : 0);
    }
}

TEST_F(Pause, AbandoningACampaignMatchAsksFirstAndLosesTheLeague) {
    // Starts above 0 to show that losing the league clears the count.
    keys::BuyCount.set(3);
    GameScene& game = open(SelectCampaign);
    run("back\nclick ui/b_abandon.png\nback");
    EXPECT_THAT(texts(), Contains("Are you sure you want to abandon?"));
    run("click ui/pb_cancel.png");
    EXPECT_EQ(game.matchState, MatchPaused);
    EXPECT_TRUE(director().isPaused());

    run("click ui/b_abandon.png\nclick ui/pb_ok.png");
    EXPECT_EQ(sceneName(), "GameAfterScene");
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(keys::LeagueResult.get(), ResultLose);
    EXPECT_EQ(keys::Lose.get(), 1);
    EXPECT_EQ(keys::BuyCount.get(), 0);
}

TEST_F(Pause, NoneOpensAfterFullTime) {
    GameScene& game = open();
    finish(1, 0);
    run("background\nforeground\nwait 5\nback");
    EXPECT_EQ(game.matchState, MatchOver);
    EXPECT_FALSE(director().isPaused());
}

TEST_F(Pause, AStrayAdEndDoesNotLiftIt) {
    open();
    run("back");
    callbacks::AdMobEnd();
    callbacks::completeUnityAd(callbacks::VideoCompleted);
    wait(2);
    EXPECT_TRUE(director().isPaused());
}

using BreakScreen = SceneTest;

TEST_F(BreakScreen, CannotBePausedAndWaitsForItsAd) {
    // The ad is requested but its end is not reported. The 600 frames below are more than twice
    // the 275 in which a break without an ad is over, so the match is really waiting for the
    // callback.
    activityAnswers = false;
    GameScene& game = open();
    game.home().score = 2;
    startHalfTime();
    run("click ui/b_pause.png\nback\nbackground\nforeground\nwait 600");
    EXPECT_EQ(game.matchState, MatchBreak);
    EXPECT_THAT(activityCalls, Contains("JniopenAdmob").Times(1));
    EXPECT_THAT(texts(), Contains("We'll right back after the short break."));

    run("background\nforeground");
    callbacks::AdMobEnd();
    wait(65);
    EXPECT_EQ(game.matchState, MatchHold);
    EXPECT_FALSE(director().isPaused());
    EXPECT_TRUE(game.overlays.breakScreen.expired());
    // The ends have changed, so the 2 of the home side now stands on the right, as does its name.
    EXPECT_THAT(texts(), Contains("0 - 2"));
    EXPECT_GT(game.home().nameLabel->position().x, game.away().nameLabel->position().x);
}

TEST_F(BreakScreen, EndsByItselfWhenNobodyCanShowAnAd) {
    GameScene& game = open();
    setActivity(nullptr);
    startHalfTime();
    wait(275);
    EXPECT_EQ(game.matchState, MatchHold);
}

TEST(BreakTips, FitTheScreenInEveryLanguage) {
    for (const char* language : {"en", "ko", "ja"}) {
        // Each language gets a game of its own, which has to live while the tips are laid out and
        // measured.
        const TestGame game({.language = language});
        for (const Translated& tip : g_LoadingData) {
            EXPECT_LT(makeText(tip.text(), 17)->size().width * UiScale, 1260) << tip.text();
        }
    }
}

} // namespace
} // namespace kickvolt
