#include "FrontEndTest.h"
#include "frontend/MatchPrize.h"

#include <map>
#include <set>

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

TEST_F(Formation, APlayerVersusPlayerWinPaysOneVexelAboutOnceInTwentyAndGoldOtherwise) {
    // At 1 in 20, 20,000 draws give 1,000 Vexel prizes, give or take 31: chance alone leaves 850 to 1,150
    // about once in a million seeds. 1 in 10 gives 2,000 and 1 in 40 gives 500, each over 15 spreads away.
    constexpr int Draws = 20'000;
    const auto aboutOneInTwenty = testing::AllOf(testing::Ge(850), testing::Le(1150));
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        game.engine.random.seed(seed);
        std::map<int, int> prizes;
        for (int draw = 0; draw < Draws; ++draw) ++prizes[drawExhibitionPrize(SelectPVP)];
        EXPECT_THAT(prizes,
                    testing::ElementsAre(testing::Pair(VexelPrize, aboutOneInTwenty), testing::Pair(300, testing::_)))
            << "seed " << seed;
    }

    // Each visit to the screen draws anew. With 200 of them, a Vexel is missing about once in 30,000 seeds.
    run("set int SelectType 3");
    std::set<int> stored;
    for (int visit = 0; visit < 200; ++visit) {
        run("open FormationScene");
        stored.insert(keys::MatchPrice.get());
    }
    EXPECT_THAT(stored, testing::ElementsAre(VexelPrize, 300));
}

TEST_F(Formation, TheCampaignOffersOnlyItsTiersFormations) {
    // Stepping back from the first formation lands on the tier's last one. Only above tier 8 are all of them open.
    for (const auto& [tier, last] : {std::pair{1, 5}, {2, 7}, {8, 13}, {MaxTier, FormationCount - 1}}) {
        keys::Tier.set(tier);
        run("set int FormationType 0 \n open FormationScene \n click ui/b_arrow.png");
        EXPECT_EQ(keys::FormationType.get(), last) << "tier " << tier;
    }
    keys::Tier.set(1);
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
