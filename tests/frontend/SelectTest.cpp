/*
 * Tests choosing a team: prices, paging, leaving, and what the chosen card carries into a campaign
 * or an exhibition. A script opens SelectScene, taps a card, and the test then reads the keys and
 * DataManager. With SelectType at 2 the choice fills Type1p and draws an opponent into Type2p; the
 * campaign tests look at PlayerIndex instead. hairOnCards reads the cards from the scene itself,
 * so it has to run before the tap that leaves it. Where every possible opponent matters,
 * drawOpponent is called directly and many times.
 */
#include "FrontEndTest.h"

#include "driver/Stage.h"
#include "foundation/GameData.h"
#include "frontend/SelectScene.h"

#include <map>
#include <set>

namespace kickvolt {
namespace {

using TeamSelection = FrontEndTest;

TEST_F(TeamSelection, ATeamCostsItsPriceInItsOwnCurrencyAndOnlyOnce) {
    for (const auto& [team, purse, button] : {std::tuple{8, keys::Gold, "click free/fb_teamselect2_1.png 0"},
                                              std::tuple{11, keys::Vexel, "click free/fb_teamselect2_2.png 0"}}) {
        const int price = g_TeamData[team].price;
        // One short of the price: the tap sounds but chooses nothing, and the scene stays open for
        // the second try below.
        purse.set(price - 1);
        run("open SelectScene \n click ui/b_arrow2.png");
        run(button);
        EXPECT_EQ(sounds.back(), "sound/button2.wav");
        EXPECT_NE(keys::PlayerIndex.get(), team);

        // Exactly the price is enough and leaves the purse at 0.
        purse.set(price);
        run(button);
        EXPECT_EQ(sceneName(), "TitleScene");
        EXPECT_EQ(keys::PlayerIndex.get(), team);
        EXPECT_EQ(purse.get(), 0);
    }
    // Team 8 used up the gold and team 11 is now the chosen one, so getting 8 back shows that it
    // is owned. Its button now carries the picture of the free teams, hence the other name on the
    // second page.
    run("open SelectScene \n click ui/b_arrow2.png \n click free/fb_teamselect1_1.png 0");
    EXPECT_EQ(keys::PlayerIndex.get(), 8);
}

TEST_F(TeamSelection, OnlyTheFirstOfTwoQuickChoicesCounts) {
    run("open SelectScene");
    scene<SelectScene>().selectTeam(1);
    // Comes before any frame has passed, while the change of scene for team 1 is still pending.
    scene<SelectScene>().selectTeam(2);
    wait(1);
    EXPECT_EQ(keys::PlayerIndex.get(), 1);
    EXPECT_EQ(sceneName(), "TitleScene");
}

/// The art paints each picture's price from the team table, for the teams that this mapping gives it.
TEST_F(TeamSelection, TeamsThatShareAButtonPictureCostTheSame) {
    run("open SelectScene");
    std::map<std::string, std::set<std::pair<bool, int>>> pricesByPicture;
    // Counts down because the walk goes from front to back and meets the card added last, that of
    // the highest team, first.
    int team = TeamCount;
    for (const Shared<Node>& node : frontToBack(director().scene())) {
        const auto button = std::dynamic_pointer_cast<Button>(node);
        if (!button || !button->face().normal.starts_with("free/fb_teamselect")) continue;
        const int price = g_TeamData[--team].price;
        // Free teams are all entered as not priced in gold, so that the currency cannot tell two
        // of them apart.
        pricesByPicture[button->face().normal].emplace(price > 0 && isPricedInGold(team), price);
    }
    // Reaching 0 shows that there was one button for each team, without which the prices would
    // belong to the wrong teams.
    EXPECT_EQ(team, 0);
    EXPECT_THAT(pricesByPicture, testing::Each(testing::Pair(testing::_, testing::SizeIs(1))));
}

TEST_F(TeamSelection, ANewTeamStartsInItsOwnTiersLeagueAndInheritsNoBracket) {
    run("set bool isLeague true \n set int Victory 2 \n set int Gold 9999999 \n open SelectScene");
    // The label still reads tier 2 when the first card of tier 3 is tapped.
    run("click ui/b_arrow2.png \n click ui/b_arrow2.png \n press 300 300 \n move 500 300 \n wait 30 \n release");
    EXPECT_TRUE(shows("Tier 2"));
    run("click free/fb_teamselect3_1.png 0");
    // Team 16 is the first of tier 3, and that tier starts in league 1. Going by the label's tier
    // 2 would have left the league unchanged.
    EXPECT_EQ(keys::UnlockLeague.get(), 1);
    EXPECT_FALSE(keys::isLeague.get());
    EXPECT_EQ(keys::Victory.get(), 0);
    EXPECT_EQ(registeredKit(), builtInKit(16));
    EXPECT_EQ(registeredStats(), builtInStats(16));
}

TEST_F(TeamSelection, ThePagesGoRoundAndOverscrollStaysOnTheLast) {
    run("open SelectScene \n click ui/b_arrow.png");
    // Each drag pulls left from the last page, which the arrow reached from the first. Dragging
    // must not wrap round, while the arrow tapped afterwards does.
    for (int pull = 0; pull < 8; ++pull) run("drag 1270 300 10 300");
    EXPECT_TRUE(shows("Tier 8"));
    run("click ui/b_arrow2.png");
    EXPECT_TRUE(shows("Tier 1"));
}

TEST_F(TeamSelection, TheBackKeyLeavesOnlyOnceATeamIsRegistered) {
    // POW is a marker: leaving with the back key must not overwrite the team's stats, so it has to
    // be 500 at the end.
    run("set int POW 500 \n set bool PVPCheck false \n open SelectScene \n back");
    EXPECT_EQ(sceneName(), "SelectScene");
    run("set bool PVPCheck true \n back");
    EXPECT_EQ(sceneName(), "TitleScene");
    EXPECT_EQ(keys::POW.get(), 500);
}

// What a chosen card carries into the game.

/// By team, the hair of the three figures on its card, as the player sees them.
std::vector<ShownHair> hairOnCards() {
    std::map<Shared<Texture>, int> pictures;
    // The map is keyed by the texture object, so it relies on textures() giving the same object
    // for a path as the sprites on the cards use.
    for (int type = 1; type <= HairCount; ++type) pictures[textures().get(format("char/hair%d.png", type))] = type;

    std::vector<ShownHair> cards;
    for (const Shared<Node>& node : frontToBack(director().scene())) {
        const auto card = std::dynamic_pointer_cast<TeamCard>(node);
        if (!card) continue;
        ShownHair& shown = cards.emplace_back();
        // Moves on with each hair found, so a card must not show more of them than ShownHair has
        // places.
        auto member = shown.begin();
        for (const Shared<Node>& figure : card->children()) {
            if (!std::dynamic_pointer_cast<DressedFigure>(figure)) continue;
            for (const Shared<Node>& part : figure->children()) {
                const auto hair = std::dynamic_pointer_cast<Sprite>(part);
                // Sprites for other parts of a figure have textures outside the map and are passed
                // over.
                const auto picture = hair ? pictures.find(hair->texture()) : pictures.end();
                if (picture != pictures.end()) *member++ = {picture->second, hair->tint()};
            }
        }
    }
    // The walk met the last team first; reversed, the index into the result is the team's number.
    std::ranges::reverse(cards);
    return cards;
}

TEST_F(TeamSelection, TheComputerPlaysATeamOfThePagesUpToTheOneShownWithTheHairItsCardShowed) {
    // The page is the one on the label, which limits the opponents, and not always the page of the
    // team. Team 16 is tapped under "Tier 2", so its opponent must be below 8 * 2 = 16.
    const struct {
        int page, team;
        const char* toPage;
    } choices[]{
        {1, 0, ""},
        {2, 8, "click ui/b_arrow2.png"},
        // The first card of tier 3 is on screen while the label still reads tier 2.
        {2, 16,
         "click ui/b_arrow2.png \n click ui/b_arrow2.png \n press 300 300 \n move 500 300 \n wait 30 \n release"},
        {5, 32, "click ui/b_arrow2.png \n click ui/b_arrow2.png \n click ui/b_arrow2.png \n click ui/b_arrow2.png"},
        {8, 56, "click ui/b_arrow.png"},
    };
    // Enough for the check after the rounds: with even draws, all twelve opponents come from the
    // first page with a chance of at most (8/15)^12, about 1 in 1900.
    constexpr int Rounds = 12;
    run("set int SelectType 2");
    for (const auto& [page, team, toPage] : choices) {
        // An exhibition offers only owned teams, so the choice would otherwise be refused.
        DataManager::setTeamUnlock(team, 1);
        std::set<int> opponents;
        for (int round = 0; round < Rounds; ++round) {
            SCOPED_TRACE(format("team %d, round %d", team, round));
            run("open SelectScene");
            if (*toPage != '\0') run(toPage);
            ASSERT_TRUE(shows(format("Tier %d", page)));
            // Taken before the tap, since the cards are gone once the scene changes.
            const std::vector<ShownHair> cards = hairOnCards();
            run("click free/fb_teamselect1_1.png 0");
            ASSERT_EQ(keys::Type1p.get(), team);

            const int opponent = keys::Type2p.get();
            EXPECT_NE(opponent, team);
            EXPECT_LT(opponent, TeamsPerTier * page);
            for (int member = 0; member < ShownMembers; ++member) {
                // Side 1 is the player's team and side 2 the opponent's; both must keep the hair
                // of their own cards.
                EXPECT_EQ(DataManager::getExHair(1, member), cards[team][member]);
                EXPECT_EQ(DataManager::getExHair(2, member), cards[opponent][member]);
            }
            opponents.insert(opponent);
        }
        // From the second page on, at least 7 in 15 opponents come from beyond the first.
        if (page > 1) {
            EXPECT_GE(*opponents.rbegin(), TeamsPerTier) << "team " << team;
        }
    }
}

TEST_F(TeamSelection, EveryOtherTeamOfThePagesUpToTheOneShownCanBeTheOpponent) {
    // Team 8 lies within its two pages and leaves 15 others. Team 16 lies beyond them, so all 16
    // remain. Team 63 is the very last and leaves 63, each of which is drawn about 32 times in
    // 2000 even draws.
    for (const auto& [team, page] : {std::pair{8, 2}, std::pair{16, 2}, std::pair{63, 8}}) {
        std::set<int> opponents;
        for (int draw = 0; draw < 2000; ++draw) opponents.insert(drawOpponent(team, page));
        std::set<int> expected;
        for (int other = 0; other < TeamsPerTier * page; ++other) {
            if (other != team) expected.insert(other);
        }
        EXPECT_EQ(opponents, expected) << "team " << team;
    }
}

TEST_F(TeamSelection, ANewCampaignTakesItsTiersLeagueAndItsCardsHairAndRegistersItsFormation) {
    // Differs from every league that a tier sets, so an untouched value cannot be mistaken for a
    // new one.
    constexpr int Stored = 7;
    // By tier from 1. The two lowest tiers leave the league as it was.
    constexpr std::array StartingLeague{Stored, Stored, 1, 1, 2, 3, 4, 5};
    constexpr int Formation = 9;
    run(format("set int Gold 9999999 \n set int FormationType %d", Formation));
    // Read before the first choice, because the founders must keep their own hair through all
    // eight campaigns.
    const Hair founders[] = {DataManager::getHair(0), DataManager::getHair(1)};
    for (int tier = 1; tier <= TeamCount / TeamsPerTier; ++tier) {
        SCOPED_TRACE(format("tier %d", tier));
        // The first team of the tier, for example 8 * (3 - 1) = 16 for tier 3.
        const int team = TeamsPerTier * (tier - 1);
        run(format("set int UnlockLeague %d \n open SelectScene", Stored));
        for (int step = 1; step < tier; ++step) run("click ui/b_arrow2.png");
        const ShownHair card = hairOnCards()[team];
        run(format("click free/fb_teamselect%d_1.png 0", tier));
        ASSERT_EQ(keys::PlayerIndex.get(), team);

        EXPECT_EQ(keys::UnlockLeague.get(), StartingLeague[tier - 1]);
        EXPECT_EQ(DataManager::getHair(0), founders[0]);
        EXPECT_EQ(DataManager::getHair(1), founders[1]);
        for (int member = 0; member < ShownMembers; ++member) {
            // The card's figures are the members after the founders, so their places are shifted
            // by FoundingMembers.
            EXPECT_EQ(DataManager::getHair(FoundingMembers + member), card[member]);
        }
        EXPECT_EQ(keys::PVPFormationType.get(), Formation);
    }
}

TEST_F(TeamSelection, AnExhibitionOffersOnlyOwnedTeamsAndNeverTheSameOpponent) {
    // With this much gold, the refusal below can only come from the team not being owned.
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
        // Taken once the scene is open, so that anything written on opening is not counted against
        // the taps.
        const Store::Values before = store().all();
        run("click free/fb_teamselect1_1.png 1 \n click ui/b_arrow2.png");
        // One card for each currency, both affordable, so that only the unknown mode stands in the
        // way of a purchase.
        run("click free/fb_teamselect2_1.png 0 \n click free/fb_teamselect2_2.png 0");
        EXPECT_EQ(sceneName(), "SelectScene");
        EXPECT_EQ(store().all(), before);
    }
}

} // namespace
} // namespace kickvolt
