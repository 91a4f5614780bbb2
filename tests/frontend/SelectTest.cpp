#include "FrontEndTest.h"

#include "driver/Stage.h"
#include "foundation/GameData.h"

#include <map>
#include <set>

namespace kickvolt {
namespace {

using TeamSelection = FrontEndTest;

TEST_F(TeamSelection, ATeamCostsItsPriceInItsOwnCurrencyAndOnlyOnce) {
    for (const auto& [team, purse, button] : {std::tuple{8, keys::Gold, "click free/fb_teamselect2_1.png 0"},
                                              std::tuple{11, keys::Vexel, "click free/fb_teamselect2_2.png 0"}}) {
        const int price = g_TeamData[team].price;
        purse.set(price - 1);
        run("open SelectScene \n click ui/b_arrow2.png");
        run(button);
        EXPECT_EQ(sounds.back(), "sound/button2.wav");
        EXPECT_NE(keys::PlayerIndex.get(), team);

        purse.set(price);
        run(button);
        EXPECT_EQ(sceneName(), "TitleScene");
        EXPECT_EQ(keys::PlayerIndex.get(), team);
        EXPECT_EQ(purse.get(), 0);
    }
    run("open SelectScene \n click ui/b_arrow2.png \n click free/fb_teamselect1_1.png 0");
    EXPECT_EQ(keys::PlayerIndex.get(), 8);
}

/// The art paints each picture's price from the team table, for the teams that this mapping gives it.
TEST_F(TeamSelection, TeamsThatShareAButtonPictureCostTheSame) {
    run("open SelectScene");
    std::map<std::string, std::set<std::pair<bool, int>>> pricesByPicture;
    int team = TeamCount;
    for (const Shared<Node>& node : frontToBack(director().scene())) {
        const auto button = std::dynamic_pointer_cast<Button>(node);
        if (!button || !button->face().normal.starts_with("free/fb_teamselect")) continue;
        const int price = g_TeamData[--team].price;
        pricesByPicture[button->face().normal].emplace(price > 0 && isPricedInGold(team), price);
    }
    EXPECT_EQ(team, 0);
    EXPECT_THAT(pricesByPicture, testing::Each(testing::Pair(testing::_, testing::SizeIs(1))));
}

TEST_F(TeamSelection, ANewTeamStartsInItsOwnTiersLeagueAndInheritsNoBracket) {
    run("set bool isLeague true \n set int Victory 2 \n set int Gold 9999999 \n open SelectScene");
    // The label still reads tier 2 when the first card of tier 3 is tapped.
    run("click ui/b_arrow2.png \n click ui/b_arrow2.png \n press 300 300 \n move 500 300 \n wait 30 \n release");
    EXPECT_TRUE(shows("Tier 2"));
    run("click free/fb_teamselect3_1.png 0");
    EXPECT_EQ(keys::UnlockLeague.get(), 1);
    EXPECT_FALSE(keys::isLeague.get());
    EXPECT_EQ(keys::Victory.get(), 0);
    EXPECT_EQ(registeredKit(), builtInKit(16));
    EXPECT_EQ(registeredStats(), builtInStats(16));
}

TEST_F(TeamSelection, ThePagesGoRoundAndOverscrollStaysOnTheLast) {
    run("open SelectScene \n click ui/b_arrow.png");
    for (int pull = 0; pull < 8; ++pull) run("drag 1270 300 10 300");
    EXPECT_TRUE(shows("Tier 8"));
    run("click ui/b_arrow2.png");
    EXPECT_TRUE(shows("Tier 1"));
}

TEST_F(TeamSelection, TheBackKeyLeavesOnlyOnceATeamIsRegistered) {
    run("set int POW 500 \n set bool PVPCheck false \n open SelectScene \n back");
    EXPECT_EQ(sceneName(), "SelectScene");
    run("set bool PVPCheck true \n back");
    EXPECT_EQ(sceneName(), "TitleScene");
    EXPECT_EQ(keys::POW.get(), 500);
}

TEST_F(TeamSelection, AnExhibitionOffersOnlyOwnedTeamsAndNeverTheSameOpponent) {
    run("set int SelectType 2 \n set int Gold 9999999 \n open SelectScene");
    run("click ui/b_arrow2.png \n click free/fb_teamselect2_1.png 0");
    EXPECT_EQ(sceneName(), "SelectScene");

    std::set<int> opponents;
    for (int draw = 0; draw < 200; ++draw) opponents.insert(drawOpponent(3, 1));
    EXPECT_THAT(opponents, testing::ElementsAre(0, 1, 2, 4, 5, 6, 7));
}

/// Such as a later version might store. It may only look: a tap neither buys nor starts anything.
TEST_F(TeamSelection, AModeThatThisVersionDoesNotKnowOnlyShowsTheTeams) {
    for (const int stored : {-1, 4, 99}) {
        SCOPED_TRACE(stored);
        run(format("set int SelectType %d \n set int Gold 9999999 \n set int Vexel 9999 \n open SelectScene", stored));
        const Store::Values before = store().all();
        run("click free/fb_teamselect1_1.png 1 \n click ui/b_arrow2.png");
        run("click free/fb_teamselect2_1.png 0 \n click free/fb_teamselect2_2.png 0");
        EXPECT_EQ(sceneName(), "SelectScene");
        EXPECT_EQ(store().all(), before);
    }
}

} // namespace
} // namespace kickvolt
