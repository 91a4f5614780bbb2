/*
 * Tests the title screen: its popups and the back key, first-run locks, settings, timed rewards,
 * and the end of a campaign. Most tests set keys or the driver's clock, open TitleScene so that it
 * is built from that state, and then tap through it. Results are read from the shown sprites and
 * texts, the stored values, and the recorded sounds and activity calls. The campaign tests share
 * one sequence: an event is due, the title offers to register the team for Vexel, and the reward
 * follows whether or not that happens.
 */
#include "FrontEndTest.h"

#include "engine/Host.h"
#include "foundation/CloudKeyManager.h"
#include "foundation/GameSharing.h"
#include "frontend/TitleScene.h"
#include "frontend/WebviewManager.h"

namespace kickvolt {
namespace {

using Title = FrontEndTest;

/// Hidden ones included.
int nodesUnder(Node& node) {
    // Counts the node itself, so one without children gives 1.
    int count = 1;
    for (const Shared<Node>& child : node.children()) count += nodesUnder(*child);
    return count;
}

TEST_F(Title, TheBackKeyUnwindsOnePopupAtATimeAndThenAsksToQuit) {
    run("open TitleScene");
    for (int visit = 0; visit < 2; ++visit) {
        // Opens the menu, then the poster over it. The first back closes the poster, the second
        // what goldplus opened, and the third the menu, whose button must then be gone. The second
        // visit shows that all of it opens again.
        run("click free/fb_exhibition.png \n click free/fb_1v2.png \n back \n click ui/goldplus.png \n back \n back");
        EXPECT_TRUE(fails("click ui/b_1vc.png"));
    }
    run("click ui/b_moregame.png \n click ui/goldplus.png");
    EXPECT_FALSE(shows("x5000")) << "the overlay covers the bar";
    // The first back closes the overlay and the second asks to quit. After the cancel, the third
    // has to ask again, and asking alone must not quit.
    run("back \n back \n click ui/pb_cancel.png \n back");
    EXPECT_FALSE(director().isQuitting());
    run("click ui/pb_ok.png");
    EXPECT_TRUE(director().isQuitting());
}

TEST_F(Title, OnTheFirstRunOnlyTeamActsAndAfterItEveryEntryOpens) {
    // Looks for the call anywhere in the list, so a button may cause others besides.
    const auto called = [this](std::string_view method) {
        return std::ranges::find(activityCalls, method) != activityCalls.end();
    };
    const struct {
        std::string_view button;
        // Called only after the tap, so each check sees the state that the tap left behind.
        std::function<bool()> opened;
    } entries[]{
        {"free/fb_team.png", [this] { return sceneName() == "SelectScene"; }},
        // The exhibition's menu takes the place of the registered team's card.
        {"free/fb_exhibition.png",
         [] { return spriteOf("ui/tittle_exhibition.png") && !spriteOf("free/fmteamtable.png"); }},
        {"ui/b_options.png", [] { return spriteOf("ui/options_table.png") != nullptr; }},
        {"ui/b_rank.png",
         [&] { return called(format("openLeaderboard(%d)", CampaignBoard)) && called("openLeaderboardUI"); }},
        {"ui/b_achievement.png", [&] { return called("showAchievements"); }},
        {"ui/b_moregame.png", [] { return WebviewManager::get_instance().webOpen(); }},
    };
    for (const bool firstRun : {true, false}) {
        for (const auto& [button, opened] : entries) {
            // Set before the title is opened, and for every button again, as an earlier entry may
            // have left for another scene.
            keys::isTitleTuto.set(!firstRun);
            keys::PVPCheck.set(!firstRun);
            run("open TitleScene");
            // Forgets what opening the title caused, so that only the tap is judged.
            sounds.clear();
            activityCalls.clear();
            run(format("click %s", button));
            const bool locked = firstRun && button != "free/fb_team.png";
            EXPECT_EQ(opened(), !locked) << button << (firstRun ? " on the first run" : "");
            if (locked) {
                EXPECT_THAT(sounds, testing::IsEmpty()) << button;
            }
            // The activity's boards stay open over the next title.
            if (director().modal()) run("back");
        }
    }
    // The boards are there, so their buttons show no lock.
    EXPECT_FALSE(spriteOf("ui/b_rank_lock.png"));
    EXPECT_FALSE(spriteOf("ui/b_achievement_lock.png"));
}

TEST(TitlePictures, AreThoseOfThePlayersLanguage) {
    for (const auto& [language, folder] : {std::pair{"ko", "png_kor/"}, {"ja", "png_jpn/"}, {"en", ""}}) {
        TestGame game({.language = language});
        // There is no fixture here to get past the first launch, so the defaults are written by
        // hand for each language's game.
        LogoScene::prepareFirstRun();
        game.run("open TitleScene");
        EXPECT_TRUE(TestGame::spriteOf(std::string(folder) + "free/fb_team.png")) << language;
    }
}

TEST_F(Title, PVPStaysClosedUntilATeamIsRegistered) {
    // Team selection was opened, and left before a team was chosen.
    keys::PVPCheck.set(false);
    // Goes the whole way from a newly opened title, so the two results differ only by the
    // registration made between them.
    const auto pvpOpens = [this] {
        run("open TitleScene \n click free/fb_exhibition.png \n click ui/b_pvp.png \n wait 60");
        return sceneName() == "FormationScene";
    };
    EXPECT_FALSE(pvpOpens());
    // Choosing a team is what registers it, without PVPCheck being set by the test.
    run("open TitleScene \n click free/fb_team.png \n click free/fb_teamselect1_1.png 0");
    EXPECT_TRUE(pvpOpens());
}

TEST_F(Title, ThePosterClosesBackOntoAnExhibitionMenuThatStillWorks) {
    for (const char* close : {"back", "click ui/b_x.png"}) {
        run(format("open TitleScene \n click free/fb_exhibition.png \n click free/fb_1v2.png \n %s", close));
        run("click ui/b_1vc.png \n wait 2");
        EXPECT_EQ(sceneName(), "SelectScene") << close;
    }
}

TEST_F(Title, TheExhibitionMenuLeavesNothingBehindWhenItCloses) {
    run("open TitleScene");
    // Counted before the menu is first opened. Hidden nodes count too, so a menu that was only
    // made invisible would show up as a difference.
    const int nodes = nodesUnder(scene());
    // The last back repeats the first way out, after the menu has also been closed by its button.
    for (const char* close : {"back", "click ui/b_back.png", "back"}) {
        run("click free/fb_exhibition.png");
        run(close);
        EXPECT_EQ(nodesUnder(scene()), nodes) << close;
    }
}

TEST_F(Title, OptionsFlipTheirSettingsAndShowThemNextTime) {
    run("open TitleScene \n click ui/b_options.png");
    sounds.clear();
    // A toggle's picture names its present state, so tapping b_fx_on turns the effects off. It
    // goes first, which is why the taps after it must be silent.
    run("click ui/b_fx_on.png \n click ui/b_bgm_on.png \n click ui/b_sfx_on.png \n click ui/b_x.png");
    EXPECT_FALSE(DataManager::getFX() || DataManager::getBGM() || DataManager::getEFF());
    EXPECT_THAT(sounds, testing::IsEmpty());

    run("click ui/b_options.png \n click ui/b_fx_off.png \n click ui/b_bgm_off.png");
    // Three taps but one sound: the options were opened while the effects were still off.
    EXPECT_THAT(sounds, testing::ElementsAre("sound/button1.wav"));
    EXPECT_EQ(music, "sound/bgm1.mp3");

    // Each toggle shows its own setting, which now differs from the one beside it.
    run("click ui/b_fx_on.png \n click ui/b_sfx_off.png \n click ui/b_x.png \n click ui/b_options.png");
    for (const char* shown : {"ui/b_fx_off.png", "ui/b_bgm_on.png", "ui/b_sfx_on.png"}) {
        EXPECT_NE(spriteOf(shown), nullptr) << shown;
    }
}

TEST_F(Title, ARewardedVideoPaysThreeAndComesBackAfterTwentyMinutes) {
    // The title is opened a second time after a short wait, and the offer is taken there.
    // Answering OK stands for a video watched to its end.
    run("open TitleScene \n wait 2 \n open TitleScene \n click free/fb_ad.png \n answer OK \n wait 2");
    EXPECT_EQ(DataManager::getVexel(), 3);

    // The stored instant is a float, good to about two minutes.
    driver.setClock(wallClock() + 1000);
    run("open TitleScene");
    EXPECT_TRUE(fails("click free/fb_ad.png"));
    // Now 1400 seconds after the video. The two checks lie 200 seconds either side of the 1200
    // that make twenty minutes, which is more than the rounding can shift.
    driver.setClock(wallClock() + 400);
    // A cancelled video pays nothing, so the amount stays at 3 although the button is back.
    run("open TitleScene \n click free/fb_ad.png \n answer Cancel \n wait 2");
    EXPECT_EQ(DataManager::getVexel(), 3);
}

TEST_F(Title, WhatsNewPaysOneVexelEveryTenHours) {
    constexpr auto Look = "open TitleScene \n click ui/b_moregame.png \n click webview/button_x.png";
    const double start = Driver::StartOfTime;
    // Ten hours are 36,000 seconds, and one second less pays nothing. The unpaid visit at 36,001
    // must not restart the wait: 72,000 is only 35,999 after it, but a full 36,000 after the last
    // payment.
    const std::pair<double, int> visits[]{{0, 0}, {35'999, 0}, {36'000, 1}, {36'001, 1}, {72'000, 2}};
    for (const auto& [elapsed, vexel] : visits) {
        driver.setClock(start + elapsed);
        run(Look);
        EXPECT_EQ(DataManager::getVexel(), vexel) << elapsed;
    }
}

TEST_F(Title, TheWhatsNewBadgeShowsWhileTheRewardIsDueExceptOverTheExhibitionMenu) {
    const double start = Driver::StartOfTime;
    for (const auto& [elapsed, due] : {std::pair{0.0, false}, {35'999.0, false}, {36'000.0, true}}) {
        driver.setClock(start + elapsed);
        run("open TitleScene");
        EXPECT_EQ(spriteOf("ui/moregame_reward.png") != nullptr, due) << elapsed;
    }
    // The badge must give way to the menu without being lost, as the reward is still due when the
    // menu closes.
    run("click free/fb_exhibition.png");
    EXPECT_FALSE(spriteOf("ui/moregame_reward.png"));
    run("back");
    EXPECT_TRUE(spriteOf("ui/moregame_reward.png"));

    run("click ui/b_moregame.png \n click webview/button_x.png");
    EXPECT_FALSE(spriteOf("ui/moregame_reward.png")) << "paid";
    // Closing the menu brings back a badge only if the reward is due, so after the payment it has
    // to stay away.
    run("open TitleScene \n click free/fb_exhibition.png \n back");
    EXPECT_FALSE(spriteOf("ui/moregame_reward.png")) << "paid";
}

TEST_F(Title, TheReviewIsAskedForOnceAtFiveWinsAndNeverAfterAYes) {
    // Wins are set directly and the title is rebuilt, since the question appears when the title
    // opens.
    const auto asksAt = [this](int wins) {
        keys::PVPWin.set(wins);
        run("open TitleScene");
        return shows(DataManager::getReview());
    };
    // Six wins are past the mark but do not trigger the question; it takes exactly 5, and later
    // 30.
    EXPECT_FALSE(asksAt(6));
    EXPECT_TRUE(asksAt(5));
    EXPECT_FALSE(asksAt(5));
    EXPECT_TRUE(asksAt(30));
    run("click ui/pb_ok.png");
    // With this cleared, having asked at 30 before no longer explains the silence; the yes alone
    // must.
    keys::isreview2.set(false);
    EXPECT_FALSE(asksAt(30));
}

TEST(CampaignReward, GrowsWithTheStatTotal) {
    const struct {
        // Totals below 255 earn nothing. Half rewards are rounded down, as 31 gives 15.
        int total, full, half, ending;
    } cases[]{{245, 0, 0, 0}, {254, 0, 0, 0}, {255, 2, 1, 0}, {261, 4, 2, 3}, {300, 31, 15, 120}, {500, 218, 109, 720}};
    for (const auto& row : cases) {
        EXPECT_EQ(campaignReward(EventRetire, RetireFullReward, row.total), row.full);
        EXPECT_EQ(campaignReward(EventRetire, RetireHalfReward, row.total), row.half);
        // The ending has its own scale and ignores the kind of retirement: a total of 300 gives
        // 120 here, although the half reward is passed in.
        EXPECT_EQ(campaignReward(EventEnding, RetireHalfReward, row.total), row.ending);
    }
}

TEST_F(Title, RegisteringAfterARetirementChargesAndPaysOnceWhateverElseIsDue) {
    // The 5 Vexel are exactly what registering costs. The 31 paid afterwards is the full reward
    // that the table above lists for a total of 300.
    run("set int EventType 2 \n set int POW 166 \n set int Vexel 5 \n set string Team Trained");
    // Makes the first-run hint and the review question due as well, so that they compete with the
    // registration for the same title.
    run("set bool isTitleTuto false \n set int PVPWin 5");
    run("open TitleScene \n click ui/pb_reok.png");
    EXPECT_EQ(keys::PVPPOW.get(), 166);
    EXPECT_TRUE(shows("@31"));
    run("click ui/pb_ok.png");
    EXPECT_TRUE(shows("31") && shows("Trained"));

    // A new value in the purse must reach the bar by itself, without the title being opened again.
    DataManager::setGold(77);
    wait(30);
    EXPECT_TRUE(shows("77")) << "the bar goes on refreshing";
    // The event must be used up by now. A second payment would give 62 instead of 31.
    run("open TitleScene");
    EXPECT_EQ(DataManager::getVexel(), 31);
}

TEST_F(Title, TheRegistrationSetsTheRegisteredTeamBesideTheOneThatWouldReplaceIt) {
    run("set int EventType 2 \n set int Tier 3 \n set string Team Trained \n open TitleScene");
    const std::vector<std::string> shown = texts();
    const TeamName registered = registeredName();
    const auto old = std::ranges::find(shown, registered.club);
    // Stops the test if the name is missing, since the list compared below starts at it.
    ASSERT_NE(old, shown.end());
    // Compares everything from the registered club to the end, in order: first the old team with
    // its tier, then the trained one with its own. The text between them may be anything.
    EXPECT_THAT(std::vector(old, shown.end()),
                testing::ElementsAre(registered.club, registered.nickname, "Tier 1", testing::_, "Trained", "Tier 3"));
}

TEST_F(Title, TheEndingPaysEvenIfThePlayerCannotAffordToRegister) {
    // One Vexel short of the price, so the tap on the button must neither charge nor register.
    run("set int EventType 4 \n set int POW 166 \n set int Vexel 4 \n open TitleScene \n click ui/pb_reok.png");
    EXPECT_EQ(DataManager::getVexel(), 4);
    run("back \n open TitleScene");
    // 4 + 120: the ending's reward arrives at the next title, although the team was never
    // registered.
    EXPECT_EQ(DataManager::getVexel(), 124);
    // Still the strength of the team registered before, and not the 166 of the one that was
    // refused.
    EXPECT_EQ(keys::PVPPOW.get(), 115);
}

TEST_F(Title, ATeamTooWeakForARetirementRewardIsToldSoAndShownNoAmount) {
    run("set int EventType 2 \n set int Vexel 5 \n open TitleScene \n click ui/pb_reok.png");
    EXPECT_TRUE(shows("Your team's stats are too low to"));
    EXPECT_FALSE(shows("@0"));
    // The registration is charged all the same, 5 - 5 = 0, and no reward makes up for it.
    EXPECT_EQ(DataManager::getVexel(), 0);
}

TEST_F(Title, RetiringByChoiceEndsTheSeasonAtHalfTheReward) {
    run("set int Date 7 \n open TitleScene");
    // Asks the scene for the question directly; only the confirmation is a tap.
    scene<TitleScene>().createRetire();
    run("click ui/pb_ok.png");
    EXPECT_EQ(sceneName(), "OpeningScene");
    EXPECT_EQ(keys::RetireType.get(), RetireHalfReward);
    // The season starts over, so the 7 set above must be gone.
    EXPECT_EQ(keys::Date.get(), 0);

    // Back on the title, once the offer to register is declined, the reward is a retirement's, which this weak team
    // has not earned.
    run("open TitleScene \n click ui/pb_cancel.png");
    EXPECT_TRUE(shows("Your team's stats are too low to")) << testing::PrintToString(texts());
}

TEST_F(Title, ACloudLoadThatEndedBeforeTheTitleWasBuiltStillRestartsTheGame) {
    // No title exists yet to be told of the end, so the scene has to find out about the finished
    // load by itself once it is open.
    CloudKeyManager::getInstance().LoadEnd();
    run("open TitleScene \n wait 30");
    EXPECT_EQ(sceneName(), "LogoScene");
}

} // namespace
} // namespace kickvolt
