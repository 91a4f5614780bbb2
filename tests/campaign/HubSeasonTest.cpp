/*
 * Tests what the hub does with the stored state of a season: where its start button leads, how a
 * finished campaign is closed, and when a month or a request for a review comes up. Each case
 * writes the keys first and opens the hub afterwards, because the hub takes its state from them.
 * storeLeague sets up a league in progress, and storeFreshTitle a league just won with its month
 * not yet announced.
 */
#include "HubTest.h"
#include "campaign/Draw.h"
#include "widgets/InAppManager.h"

namespace kickvolt {
namespace {

using testing::Contains;

constexpr Vec2 StartButton{1000, 80};

void storeLeague(int league, int wins) {
    // The candidates of the leagues end below 63, so no drawn opponent can be the player's own
    // team.
    keys::PlayerIndex.set(63);
    keys::isLeague.set(true);
    keys::selectLeague.set(league);
    keys::Victory.set(wins);
    // Needs the keys above. A single match has no bracket to draw.
    if (league != SingleMatchLeague) setEnemy(league);
}

void storeFreshTitle(int date, int unlockLeague) {
    keys::MonthCheck.set(0);
    keys::Date.set(date);
    keys::UnlockLeague.set(unlockLeague);
    keys::LeagueResult.set(ResultWin);
}

TEST_F(HubTest, StartLeadsToWhereTheSeasonStands) {
    // Leagues 4 and 5 need four wins, so after three only the final is left, which goes straight
    // to the formation. League 6 has two rounds to go at that point and shows its bracket.
    const struct {
        int league;
        int wins;
        const char* screen;
    } cases[] = {
        {0, 0, "FormationScene"}, {1, 1, "MatchScene"},     {3, 2, "MatchScene"}, {4, 2, "MatchScene"},
        {4, 3, "FormationScene"}, {5, 3, "FormationScene"}, {6, 3, "MatchScene"}, {8, 5, "MatchScene"},
    };
    openHub();
    // Retiring is for the title to offer: the hub's button for it stays hidden.
    EXPECT_FALSE(spriteOf("ui/b_retire.png"));
    driver.tap(StartButton);
    EXPECT_EQ(sceneName(), "LeagueScene");

    for (const auto& [league, wins, screen] : cases) {
        storeLeague(league, wins);
        openHub();
        driver.tap(StartButton);
        EXPECT_EQ(sceneName(), screen) << "league " << league << " after " << wins;
    }
}

TEST_F(HubTest, AFinalWithoutABracketScreenGetsItsOpponentFromEitherSlot) {
    storeLeague(4, 3);
    // The final's two slots are the last of the 16 in league 4, and the player may stand in
    // either. The formations 5 and 6 differ, so reading the wrong slot would show.
    for (const auto& [own, other] : {std::pair{15, 16}, std::pair{16, 15}}) {
        keys::MatchEnemyType(own).set(63);
        keys::MatchEnemyType(other).set(other);
        keys::MatchEnemyFormation(other).set(other - 10);
        openHub();
        driver.tap(StartButton);
        EXPECT_EQ(keys::EnemyType.get(), other);
        EXPECT_EQ(keys::EnemyFormation.get(), other - 10);
    }
}

TEST_F(HubTest, ADamagedBracketLeadsToLeagueSelection) {
    storeLeague(4, 3);
    // A length that does not fit the league makes the bracket unusable, and the league is called
    // off before the screen is chosen.
    keys::EnemyNum.set(0);
    openHub();
    driver.tap(StartButton);
    EXPECT_EQ(sceneName(), "LeagueScene");
    EXPECT_FALSE(keys::isLeague.get());
}

TEST_F(HubTest, AFinishedCampaignTakesNoTapsAndIsClosed) {
    const struct {
        int unlockLeague;
        const char* screen;
        CampaignEvent event;
        RetireKind retirement;
    } cases[] = {{LeagueCount, "EndingScene", EventEnding, RetireNone},
                 {5, "OpeningScene", EventRetire, RetireFullReward}};
    for (const auto& [unlockLeague, screen, event, retirement] : cases) {
        storeFreshTitle(MonthCount, unlockLeague);
        keys::isContinue.set(true);
        keys::BuyCount2.set(2);
        show(ManagerScene::createScene());
        // Sent before a single wait, while the hub is still on its way out. If one of them
        // counted, another screen would follow.
        input().press(StartButton);
        input().release(StartButton);
        input().backKey();
        wait(10);

        EXPECT_EQ(sceneName(), screen);
        EXPECT_EQ(keys::EventType.get(), event);
        EXPECT_EQ(keys::RetireType.get(), retirement);
        EXPECT_FALSE(keys::isContinue.get());
        // None of the three is negative, so a sum of 0 means that each was cleared. BuyCount2 was
        // set above to give the reset something to clear.
        EXPECT_EQ(keys::Date.get() + keys::UnlockLeague.get() + keys::BuyCount2.get(), 0);
        EXPECT_EQ(keys::Gold.get(), 10'000);
    }
}

TEST_F(HubTest, EachMonthButTheFirstIsAnnouncedOnce) {
    const auto announces = [this] {
        openHub();
        // The pictures count from 1: date 3 looks for month4.png.
        const bool shown = spriteOf(format("month/month%d.png", keys::Date.get() + 1)) != nullptr;
        wait(62);
        EXPECT_FALSE(spriteOf("month/monthbar.png"));
        return shown;
    };
    for (int date = 0; date < MonthCount; ++date) {
        storeFreshTitle(date, 1);
        EXPECT_EQ(announces(), date > 0);
        // Opened again with the same keys, the hub must remember that this month was announced.
        EXPECT_FALSE(announces());
    }
}

TEST_F(HubTest, AReviewIsAskedForAfterAMiddleTitleUntilItIsGiven) {
    const auto asksAfter = [this](int date, int unlockLeague, LeagueOutcome result) {
        storeFreshTitle(date, unlockLeague);
        keys::LeagueResult.set(result);
        run("open ManagerScene\n wait 62");
        return state() == HubReview;
    };
    // Each of these four differs in one value from date 4, league 3 and a win, which does bring
    // the request: the first month, a league too low, one too high, and a loss.
    EXPECT_FALSE(asksAfter(0, 3, ResultWin));
    EXPECT_FALSE(asksAfter(4, 2, ResultWin));
    EXPECT_FALSE(asksAfter(4, 5, ResultWin));
    EXPECT_FALSE(asksAfter(4, 3, ResultLose));

    // Declining after league 3 leaves the question open, so it comes again after league 4.
    // Accepting there settles it, and the last check finds it gone.
    for (const auto& [unlockLeague, answer] : {std::pair{3, "ui/pb_cancel.png"}, std::pair{4, "ui/pb_ok.png"}}) {
        ASSERT_TRUE(asksAfter(unlockLeague + 1, unlockLeague, ResultWin));
        run(format("click %s", answer));
        EXPECT_EQ(state(), HubIdle);
        EXPECT_FALSE(spriteOf("ui/popup_table.png")) << answer << " left the request on screen";
    }
    EXPECT_THAT(activityCalls, Contains("loadRate"));
    EXPECT_FALSE(asksAfter(6, 4, ResultWin));
}

TEST_F(HubTest, TheReviewRequestWaitsForOtherPopups) {
    for (const char* opener : {"ui/b_colorsetting.png", "ui/b_training.png 0", "ui/goldplus.png"}) {
        SCOPED_TRACE(opener);
        storeFreshTitle(4, 3);
        run(format("open ManagerScene\n click %s\n wait 120", opener));
        EXPECT_NE(state(), HubReview);
        // The first back closes the popup and lets the request through. The second closes the
        // request, and the long wait shows that it does not return.
        run("back\n wait 1");
        EXPECT_EQ(state(), HubReview);
        run("back\n wait 120");
        EXPECT_EQ(state(), HubIdle);
    }
}

TEST_F(HubTest, TheShopOpensOnlyOverTheIdleHubAndTakesTheBackKeyFirst) {
    constexpr Vec2 GoldPlus{940, 690};
    const InAppManager& shop = InAppManager::getInstance();
    run("open ManagerScene\n click ui/b_colorsetting.png");
    // The editor is open, so this tap must not reach the shop. The same tap works once the back
    // key has closed the editor.
    driver.tap(GoldPlus);
    EXPECT_TRUE(shop.popClosed());

    driver.back();
    driver.tap(GoldPlus);
    EXPECT_FALSE(shop.popClosed());
    // Closes the shop and leaves the hub standing. Only the next back goes to the title.
    driver.back();
    EXPECT_EQ(sceneName(), "ManagerScene");
    driver.back();
    EXPECT_EQ(sceneName(), "TitleScene");
}

} // namespace
} // namespace kickvolt
