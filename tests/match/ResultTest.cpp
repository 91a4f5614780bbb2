/*
 * Plays matches to a set score and checks what the result panel does to the stored records:
 * prizes, counts, month, league and achievements. The fixture seeds the records, play() brings a
 * match to its panel, and leave() presses OK and names the scene that follows. Records outlive a
 * match in the store, so tests that loop over cases reset what an earlier case changed.
 */
#include "SceneTest.h"

#include "foundation/GameData.h"

namespace kickvolt {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Result : public SceneTest {
protected:
    // The values are chosen so that a change shows: a lost round moves month 4 to 5, and a
    // finished campaign round takes the buy count from 2 to 0.
    Result() {
        keys::MatchPrice.set(300);
        keys::Date.set(4);
        keys::isLeague.set(true);
        keys::BuyCount.set(2);
        keys::selectLeague.set(1);
    }

    /// The records stand as soon as the panel does, and waiting adds nothing.
    void play(MatchMode mode, int homeGoals, int awayGoals) {
        open(mode);
        finish(homeGoals, awayGoals);
        // finish() has already waited for the panel, so a prize that came late or twice would show
        // as a difference here.
        const int gold = keys::Gold.get();
        wait(300);
        EXPECT_EQ(keys::Gold.get(), gold);
    }

    // Needs the OK button on screen, because run() fails the test when a command is refused.
    std::string leave() {
        run("click ui/ib_ok.png");
        return sceneName();
    }
};

TEST_F(Result, AWonRoundGivesBackItsMonthAndItsLoss) {
    play(SelectCampaign, 1, 0);
    EXPECT_THAT(texts(), Contains("#300"));
    EXPECT_EQ(keys::Gold.get(), 300);
    EXPECT_EQ(keys::Win.get(), 1);
    EXPECT_EQ(keys::Lose.get(), 0);
    EXPECT_EQ(keys::Victory.get(), 1);
    EXPECT_EQ(keys::Date.get(), 4);
    EXPECT_EQ(keys::MonthCheck.get(), 1);
    EXPECT_EQ(keys::BuyCount.get(), 0);
    EXPECT_TRUE(keys::isLeague.get());
    EXPECT_THAT(activityCalls, testing::IsSupersetOf({"submitScoreToLeaderboard(20)", "submitScoreToLeaderboard(21)"}));
    EXPECT_EQ(leave(), "ManagerScene");
}

// Winning league 1 raises the highest open league from 1 to 2, but a player who already has 5
// keeps 5. A stored Victory of 1 makes the next win the final.
TEST_F(Result, AWonFinalPaysTheLeagueOnceAndOpensOnlyTheNextOne) {
    for (const auto& [highestBefore, highestAfter] : {std::pair{1, 2}, {5, 5}}) {
        keys::UnlockLeague.set(highestBefore);
        keys::Victory.set(1);
        keys::Gold.set(0);
        play(SelectCampaign, 1, 0);
        // 300 is the fixture's match price and 500 the league's prize.
        EXPECT_EQ(keys::Gold.get(), 300 + 500);
        EXPECT_EQ(keys::UnlockLeague.get(), highestAfter);
        EXPECT_EQ(keys::Victory.get(), 0);
        EXPECT_FALSE(keys::isLeague.get());

        // The gold is compared again 300 frames into the next scene, where a second payment would
        // show.
        EXPECT_EQ(leave(), "GameAfterScene");
        wait(300);
        EXPECT_EQ(keys::LeagueResult.get(), ResultWin);
        EXPECT_EQ(keys::Gold.get(), 300 + 500);
    }
}

/// So that closing the game before the celebration loses neither.
TEST_F(Result, AWonFinalUnlocksItsLeagueInTheFrameThatPaysIt) {
    keys::Victory.set(1);
    GameScene& game = open(SelectCampaign);
    game.home().score = 1;
    // finish() would wait past the frame in question, so the match is decided directly.
    game.decideMatch(playersPerSide);
    const auto unlocked = [this] { return std::ranges::count(activityCalls, "openAchievement(4)") > 0; };
    // Stops at the first frame that shows either the gold or the achievement, so the two checks
    // below hold only if both came in that frame. The frame limit ends the loop if neither comes.
    for (int frames = 0; frames < 5 * FramesPerSecond && keys::Gold.get() == 0 && !unlocked(); ++frames) wait(1);
    EXPECT_EQ(keys::Gold.get(), 300 + 500);
    EXPECT_TRUE(unlocked());
    EXPECT_EQ(sceneName(), "GameScene");
}

TEST_F(Result, ALostRoundCostsTheLeagueAndTheMonth) {
    play(SelectCampaign, 0, 1);
    EXPECT_EQ(keys::Gold.get(), 0);
    EXPECT_EQ(keys::Lose.get(), 1);
    EXPECT_EQ(keys::Date.get(), 5);
    EXPECT_EQ(keys::BuyCount.get(), 0);
    EXPECT_FALSE(keys::isLeague.get());
    EXPECT_EQ(leave(), "GameAfterScene");
    EXPECT_EQ(keys::LeagueResult.get(), ResultLose);
}

// In Select1PVs2P the price is paid whichever side wins. Mode 99 pays a Vexel as SelectPVP does.
TEST_F(Result, TheOtherModesPayTheirPrizeAndLeaveTheCampaignAlone) {
    struct Case {
        MatchMode mode;
        bool homeWins;
        int price, gold, vexel, losses;
    };
    // The last three are numbers that name no mode, such as a later version might store.
    constexpr Case cases[] = {
        {Select1PVsCPU, true, 300, 300, 0, 0},
        {Select1PVsCPU, false, 300, 0, 0, 0},
        {SelectPVP, true, 1, 0, 1, 0},
        {SelectPVP, false, 1, 0, 0, 1},
        {Select1PVs2P, true, 300, 300, 0, 0},
        {Select1PVs2P, false, 1, 1, 0, 0},
        {static_cast<MatchMode>(-1), true, 300, 300, 0, 0},
        {static_cast<MatchMode>(4), false, 300, 0, 0, 0},
        {static_cast<MatchMode>(99), true, 1, 0, 1, 0},
    };
    // With a campaign final pending, a mode that touched the campaign would change this value.
    keys::Victory.set(1);
    for (const Case& test : cases) {
        // The distance from the start of the table is the row's index, which holds because `test`
        // is a reference into it and not a copy.
        SCOPED_TRACE(&test - cases);
        for (const auto& key : {keys::Gold, keys::Vexel, keys::Lose}) key.set(0);
        keys::MatchPrice.set(test.price);
        // A home win becomes 1-0 and a loss 0-1.
        play(test.mode, test.homeWins, !test.homeWins);
        EXPECT_EQ(keys::Gold.get(), test.gold);
        EXPECT_EQ(keys::Vexel.get(), test.vexel);
        EXPECT_EQ(keys::Lose.get(), test.losses);
        EXPECT_EQ(leave(), "TitleScene");
    }
    EXPECT_EQ(keys::Win.get(), 0);
    EXPECT_EQ(keys::Victory.get(), 1);
    EXPECT_EQ(keys::Date.get(), 4);
    EXPECT_EQ(keys::BuyCount.get(), 2);
    // Two rows win a Vexel, yet the nine matches together add just one win here.
    EXPECT_EQ(keys::PVPWin.get(), 1);
}

// The match adds one to the stored wins, so 4 before means the fifth win and achievement 13, while
// the sixth gives none, written as 0.
TEST_F(Result, OnlyMilestoneWinsUnlockAnAchievement) {
    for (const auto& [winsBefore, achievement] : {std::pair{4, 13}, {5, 0}, {29, 14}, {99, 16}}) {
        keys::PVPWin.set(winsBefore);
        // Calls pile up over the matches, and the fifth win's achievement would fail the check for
        // the sixth.
        activityCalls.clear();
        play(SelectPVP, 1, 0);
        if (achievement == 0) {
            EXPECT_THAT(activityCalls, Not(Contains(HasSubstr("Achievement"))));
        } else {
            EXPECT_THAT(activityCalls, Contains(format("openAchievement(%d)", achievement)));
        }
    }
}

TEST_F(Result, OnlyACampaignGoalOfOnesOwnEarnsGold) {
    for (const auto& [mode, goal] : {std::pair{Select1PVsCPU, End::Right}, {SelectCampaign, End::Left}}) {
        open(mode);
        scoreAt(goal);
    }
    // Checked after both matches, so neither a goal outside the campaign nor one at the left end
    // has paid.
    EXPECT_EQ(keys::Gold.get(), 0);
    open(SelectCampaign);
    scoreAt(End::Right);
    EXPECT_EQ(keys::Gold.get(), 50);
    EXPECT_THAT(texts(), Contains("#50"));
}

// Starts the celebration without a match result, so the gold is the league's 500 with no match
// price added.
TEST_F(Result, TheChampionsCelebrationEndsOnTheLeaguesPrize) {
    open(SelectCampaign).LeagueEndEffect();
    EXPECT_THAT(texts(), Contains(format("Next is %s", g_WinData[2].leagueName.english)));
    wait(245);
    EXPECT_EQ(keys::Gold.get(), 500);
    EXPECT_EQ(leave(), "ManagerScene");
}

} // namespace
} // namespace kickvolt
