// Whole campaigns from the launcher, by taps and played matches.

#include "Career.h"

#include "desktop/LocalRecords.h"
#include "foundation/Keys.h"
#include "foundation/Team.h"

namespace kickvolt {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Through the opening dialogue and team selection to the hub.
void begin(Career& career) {
    career.hearDialogue();
    career->run("click free/fb_teamselect1_1.png 1");
    ASSERT_EQ(career->sceneName(), "ManagerScene");
}

void storeEachStat(Career& career, int stat) {
    for (const auto& key : {keys::POW, keys::SPEED, keys::STEMINA}) key.set(stat);
    career->wait(1);
    career.reopen();
}

/// After a reward, the launcher pays nothing more and offers a new campaign.
void expectSettled(Career& career, int reward) {
    EXPECT_THAT(career->texts(), Contains(format("@%d", reward)));
    career.reopen();
    EXPECT_EQ(keys::Vexel.get(), reward);
    EXPECT_EQ(keys::EventType.get(), EventRestart);
    begin(career);
    EXPECT_EQ(keys::Date.get(), 0);
    EXPECT_EQ(keys::UnlockLeague.get(), 0);
}

TEST(CampaignJourney, AYearRunsFromTheOpeningToRetirement) {
    constexpr int MonthsPlayed = 3;
    Career career;
    begin(career);
    storeEachStat(career, 100);

    std::vector<int> earned;
    for (int month = 0; month < MonthCount; ++month) {
        ASSERT_EQ(keys::Date.get(), month);
        const int league = keys::UnlockLeague.get();
        if (month >= MonthsPlayed) {
            career.enterLeague(league);
            career.kickOff();
            career.abandonMatch();
        } else if (career.playLeague(league)) {
            earned.push_back(3 + league);
        }
        career.leaveStadium();
        ASSERT_EQ(keys::UnlockLeague.get(), month + 1 < MonthCount ? std::ssize(earned) : 0);
    }
    career.hearDialogue();
    career.collectReward();
    expectSettled(career, 31);

    earned.push_back(0);
    EXPECT_EQ(career.achievements(), earned);
    EXPECT_EQ(keys::YearEnd.get(), 1);
}

TEST(CampaignJourney, ClosingTheGameOnAnyScreenLosesNothingAndPaysNothingTwice) {
    Career career;
    career->run("tap 640 400");
    career.reopen();
    begin(career);
    keys::UnlockLeague.set(1);
    keys::Date.set(MonthCount - 1);
    storeEachStat(career, 300);

    career->run("click ui/b_gamestart.png");
    career.reopen();
    career.enterLeague(1);
    const auto draw = career->texts();
    career.reopen();
    career->run("click ui/b_gamestart.png");
    EXPECT_EQ(career->texts(), draw);

    // With a head start, so that the story does not hang on the luck of a match.
    for (int round = 0; round < 2; ++round) {
        career.reopen();
        career->run("click ui/b_gamestart.png");
        career.kickOff();
        ASSERT_TRUE(career.playMatch(20));
    }

    career.reopen();
    EXPECT_EQ(keys::UnlockLeague.get(), 2);
    career->wait(10);
    EXPECT_EQ(career->sceneName(), "OpeningScene");
    career.reopen();
    career.reopen();
    career.collectReward();
    expectSettled(career, 688);
    EXPECT_THAT(career.achievements(), ElementsAre(4, 0));
    EXPECT_EQ(keys::YearEnd.get(), 1);
}

TEST(CampaignJourney, ClosingTheGameOnAWonFinalsResultKeepsTheLeaguesPrizeAndAchievement) {
    Career career;
    begin(career);
    storeEachStat(career, 300);
    career.enterLeague(0);
    career.kickOff();
    ASSERT_TRUE(career.playToResult(20));
    career.reopen();
    EXPECT_THAT(career.achievements(), ElementsAre(3));
    EXPECT_TRUE(hasAchieved(3));
}

TEST(CampaignJourney, ClosingTheGameOnTheEndingKeepsItsReward) {
    Career career;
    begin(career);
    keys::UnlockLeague.set(LeagueCount);
    storeEachStat(career, 100);
    career->wait(10);
    EXPECT_EQ(career->sceneName(), "EndingScene");

    career.reopen();
    career.collectReward();
    expectSettled(career, 120);
    EXPECT_THAT(career.achievements(), ElementsAre(12));
}

TEST(SlowCampaignJourney, AStrongTeamWinsAllNineLeagues) {
    Career career;
    begin(career);
    keys::isReview.set(true);
    storeEachStat(career, 300);

    for (int month = 0, league = 0; league < LeagueCount; ++month) {
        ASSERT_EQ(career->sceneName(), "ManagerScene") << "the year ran out in league " << league;
        ASSERT_EQ(keys::Date.get(), month);
        if (career.playLeague(league)) ++league;
        ASSERT_EQ(keys::UnlockLeague.get(), league);
        career.leaveStadium();
    }
    ASSERT_EQ(career->sceneName(), "EndingScene");
    career->run("wait 61 \n tap 640 400 \n wait 121 \n click ui/ib_ok.png");
    career.collectReward();
    expectSettled(career, 1920);

    EXPECT_THAT(career.achievements(), ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(keys::YearEnd.get(), 0);
}

} // namespace
} // namespace kickvolt
