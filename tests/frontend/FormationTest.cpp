#include "FrontEndTest.h"

namespace kickvolt {
namespace {

using Formation = FrontEndTest;

TEST_F(Formation, ThePrizeFollowsTheStageAndOnlyThisScreenAddsTheOpponentsTier) {
    const struct {
        int league, wins, prize, withoutTier;
    } cases[]{{0, 3, 240, 90}, {1, 0, 187, 37}, {8, 0, 152, 2}, {8, 5, 3150, 3000}, {2, 4, 150, 0}};
    keys::EnemyType.set(16);
    for (const auto& match : cases) {
        keys::selectLeague.set(match.league);
        keys::Victory.set(match.wins);
        run("open FormationScene");
        EXPECT_EQ(keys::MatchPrice.get(), match.prize);
        run("open VSScene");
        EXPECT_EQ(keys::MatchPrice.get(), match.withoutTier);
    }
}

TEST_F(Formation, TheCampaignOffersOnlyItsTiersFormations) {
    run("open FormationScene \n click ui/b_arrow.png");
    EXPECT_EQ(keys::FormationType.get(), 5);
    run("set int FormationType 10 \n open FormationScene \n click ui/b_arrow.png");
    EXPECT_EQ(keys::FormationType.get(), 0);
}

TEST_F(Formation, NextWaitsForAnOpponentButBackDoesNot) {
    activityAnswers = false;
    run("set int SelectType 3 \n open FormationScene \n wait 60 \n click ui/b_next.png");
    EXPECT_TRUE(shows("Searching..."));
    run("back");
    EXPECT_EQ(sceneName(), "TitleScene");
}

} // namespace
} // namespace kickvolt
