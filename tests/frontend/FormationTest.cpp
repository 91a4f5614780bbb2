/*
 * Drives the screens before a match by scripted commands and reads back what they show and store.
 * The helpers collect cards, names and dots from the current scene and sort them by position, so a
 * comparison does not depend on the order in which nodes were added. The tests cover the prize,
 * the formations open to each tier, the search for an opponent, the banners, the way back and the
 * mini pitch. Most set the keys first and open the screen afterwards, since a screen works from
 * the keys as it finds them.
 */
#include "FrontEndTest.h"
#include "driver/Stage.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "foundation/GameData.h"
#include "foundation/PVPManager.h"
#include "frontend/ArrowTable.h"
#include "frontend/MatchPrize.h"
#include "widgets/TeamCard.h"

#include <map>
#include <set>

namespace kickvolt {
namespace {

using Formation = FrontEndTest;
using testing::ElementsAre;

/// Of each team card on screen, from left to right, the lines that it shows from the top down.
std::vector<std::vector<std::string>> cardLines() {
    std::vector<Shared<TeamCard>> cards;
    for (const Shared<Node>& node : frontToBack(director().scene())) {
        if (auto card = std::dynamic_pointer_cast<TeamCard>(node)) cards.push_back(card);
    }
    // Ordered by left edge, so index 0 is the player's card and index 1 the opponent's.
    std::ranges::sort(cards, {}, [](const Shared<TeamCard>& card) { return card->toCanvas().origin.x; });

    std::vector<std::vector<std::string>> lines;
    for (const Shared<TeamCard>& card : cards) {
        std::vector<Shared<Label>> labels;
        for (const Shared<Node>& child : card->children()) {
            const auto label = std::dynamic_pointer_cast<Label>(child);
            // Labels left blank are skipped, so a result has one entry per line that can be read.
            if (label && !label->text().empty()) labels.push_back(label);
        }
        // Heights grow upwards, so descending order reads from the top down.
        std::ranges::sort(labels, std::greater{},
                          [](const Shared<Label>& label) { return label->toCanvas().origin.y; });
        auto& shown = lines.emplace_back();
        for (const Shared<Label>& label : labels) shown.push_back(label->text());
    }
    return lines;
}

/// The formation names under the two cards, from left to right.
std::vector<std::string> formationNames() {
    std::vector<Shared<Node>> tables;
    for (const Shared<Node>& node : frontToBack(director().scene())) {
        if (std::dynamic_pointer_cast<ArrowTable>(node)) tables.push_back(node);
    }
    std::ranges::sort(tables, {}, [](const Shared<Node>& table) { return table->toCanvas().origin.x; });
    std::vector<std::string> names(tables.size());
    // Takes the first text that the table shows; at() throws if it shows none, which fails the
    // test instead of reading past the end.
    std::ranges::transform(tables, names.begin(), [](const Shared<Node>& table) { return visibleTexts(table).at(0); });
    return names;
}

/// Of the mini pitch's dots of one side, in its own units.
std::vector<Vec2> dotsOf(std::string_view image) {
    std::vector<Vec2> spots;
    for (const Shared<Sprite>& dot : TestGame::spritesOf(image)) spots.push_back(dot->position());
    // Sorting by x and then y gives two sets of dots a common order, so they can be compared pair
    // by pair.
    std::ranges::sort(spots, {}, [](Vec2 spot) { return std::pair(spot.x, spot.y); });
    return spots;
}

TEST_F(Formation, ThePrizeFollowsTheStageAndOnlyThisScreenAddsTheOpponentsTier) {
    // The two prizes in a row always differ by 150, for example 240 - 90. That is the share for
    // the opponent's tier, which is the same throughout because the opponent is.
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
        // Opening the second screen works the prize out afresh and overwrites the stored one, this
        // time without the tier's share.
        EXPECT_EQ(keys::MatchPrice.get(), match.withoutTier);
    }
}

TEST_F(Formation, APlayerVersusPlayerWinPaysOneVexelAboutOnceInTwentyAndGoldOtherwise) {
    // At 1 in 20, 20,000 draws give 1,000 Vexel prizes, give or take 31: chance alone leaves 850 to 1,150
    // about once in a million seeds. 1 in 10 gives 2,000 and 1 in 40 gives 500, each over 15 spreads away.
    constexpr int Draws = 20'000;
    const auto aboutOneInTwenty = testing::AllOf(testing::Ge(850), testing::Le(1150));
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        // With fixed seeds a run always gives the same draws, so a failure can be repeated.
        game.engine.random.seed(seed);
        std::map<int, int> prizes;
        for (int draw = 0; draw < Draws; ++draw) ++prizes[drawExhibitionPrize(SelectPVP)];
        // Listing exactly two pairs also rules out any third prize. A map is sorted by key, hence
        // the Vexel prize before 300.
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
    for (const auto& [tier, last] : {std::pair{1, 5},
                                     {2, 7},
                                     {3, 8},
                                     {4, 9},
                                     {5, 10},
                                     {6, 11},
                                     {7, 12},
                                     {8, 13},
                                     {9, FormationCount - 1},
                                     {MaxTier, FormationCount - 1}}) {
        keys::Tier.set(tier);
        // The left arrow at formation 0 wraps round, so a single click reveals the last one on
        // offer.
        run("set int FormationType 0 \n open FormationScene \n click ui/b_arrow.png");
        EXPECT_EQ(keys::FormationType.get(), last) << "tier " << tier;
    }
    keys::Tier.set(1);
    run("set int FormationType 10 \n open FormationScene \n click ui/b_arrow.png");
    // Formation 10 lies beyond tier 1's last, which is 5. It must lead back to the first one and
    // not step down to 9, which is just as closed.
    EXPECT_EQ(keys::FormationType.get(), 0);
}

TEST_F(Formation, NextWaitsForAnOpponentButBackDoesNot) {
    // No opponent ever arrives, so the search is still going on after the 60 frames.
    activityAnswers = false;
    run("set int SelectType 3 \n open FormationScene \n wait 60 \n click ui/b_next.png");
    EXPECT_TRUE(shows("Searching..."));
    EXPECT_NE(spriteOf("ui/b_next_lock.png"), nullptr);
    run("back");
    // Leaving must work even in the middle of the search.
    EXPECT_EQ(sceneName(), "TitleScene");
}

TEST_F(Formation, BothScreensBeforeAMatchShowTheBannerOfTheMode) {
    const std::pair<MatchMode, std::string_view> banners[]{{SelectCampaign, "ui/tittle_vs.png"},
                                                           {Select1PVs2P, "ui/tittle_1pvs2p.png"},
                                                           {Select1PVsCPU, "ui/tittle_1pvscpu.png"},
                                                           {SelectPVP, "ui/tittle_pvp.png"}};
    keys::Type2p.set(1);
    for (const auto& [mode, banner] : banners) {
        keys::SelectType.set(mode);
        for (const char* screen : {"FormationScene", "VSScene"}) {
            run(format("open %s", screen));
            EXPECT_NE(spriteOf(banner), nullptr) << screen << " in mode " << mode;
        }
    }
}

TEST(FormationStage, IsNamedInKoreanOnlyInKorean) {
    const std::pair<const char*, std::string_view> cases[]{
        {"ko", "결승전"}, {"ja", "Final match"}, {"en", "Final match"}};
    for (const auto& [language, name] : cases) {
        // Each language needs a game of its own, so this test does without the shared fixture and
        // does the first-run and campaign setup itself.
        TestGame game({.language = language});
        LogoScene::prepareFirstRun();
        startCampaignWith(0, {});
        keys::selectLeague.set(8);
        // League 8 with five wins is the stage that gets the name of the final.
        keys::Victory.set(5);
        game.run("open FormationScene");
        EXPECT_THAT(game.texts(), testing::Contains(name)) << language;
    }
}

TEST_F(Formation, ThePlayersStandingAndTheOpponentsShowOnceTheOpponentArrives) {
    startCampaignWith(40, {});
    registerCampaignTeam();
    // Shows up as "Win:7" on the player's own card below.
    keys::PVPWin.set(7);
    run("set int SelectType 3 \n open FormationScene \n wait 60");
    const std::vector<std::vector<std::string>> lines = cardLines();
    ASSERT_EQ(lines.size(), 2U);
    // The opponent's formation, drawn as it arrived, replaces the first one, shown while searching.
    const int theirs = PVPManager::getInstance().enemyData.formation;
    // Formation 0 is also what the screen shows while searching, so with it the next check would
    // prove nothing.
    ASSERT_NE(theirs, 0);
    EXPECT_EQ(formationNames().at(1), g_FormationTypeData[theirs].formationName);
    EXPECT_THAT(lines[0], ElementsAre("Rank:25 Win:7", "Ladders", testing::_, testing::_, testing::_));
    // The opponent's rank is not fixed here, so only the form of the line is checked.
    EXPECT_THAT(lines[1], ElementsAre(testing::MatchesRegex("Rank:[0-9]+ Win:0"), testing::_,
                                      testing::StartsWith("POW "), testing::_, testing::_));
}

TEST_F(Formation, BackLeadsToTheHubFromTheCampaignAndToTheTitleFromAnExhibition) {
    keys::Type2p.set(1);
    for (const MatchMode mode : {SelectCampaign, Select1PVs2P, Select1PVsCPU}) {
        keys::SelectType.set(mode);
        for (const char* screen : {"FormationScene", "VSScene"}) {
            // The back key and the button on screen must lead to the same place, from both screens
            // and in each mode.
            for (const char* back : {"back", "click ui/b_back.png"}) {
                run(format("open %s \n %s \n wait 2", screen, back));
                EXPECT_EQ(sceneName(), mode == SelectCampaign ? "ManagerScene" : "TitleScene") << screen << back;
            }
        }
    }
}

TEST_F(Formation, AnExhibitionShowsEachSidesOwnFormation) {
    for (const MatchMode mode : {Select1PVsCPU, Select1PVs2P}) {
        keys::SelectType.set(mode);
        // Different numbers on the two sides, so a screen that showed one side's formation twice,
        // or swapped them, would fail.
        keys::Formation1p.set(3);
        keys::Formation2p.set(7);
        run("open FormationScene");
        EXPECT_THAT(formationNames(),
                    ElementsAre(g_FormationTypeData[3].formationName, g_FormationTypeData[7].formationName))
            << "mode " << mode;
    }
}

TEST_F(Formation, TheMiniPitchShowsTheOpponentsFormationMirrored) {
    keys::SelectType.set(Select1PVs2P);
    // Both sides get the same formation, so that one side's dots must be the exact mirror image of
    // the other's.
    keys::Formation1p.set(3);
    keys::Formation2p.set(3);
    run("open FormationScene");
    std::vector<Vec2> mirrored = dotsOf("ui/formation_p1.png");
    ASSERT_EQ(mirrored.size(), 11U);
    // Mirrors across the pitch's width: on one 200 wide, a dot at 30 moves to 170. Height is
    // unchanged.
    for (Vec2& spot : mirrored) spot.x = spriteOf("ui/formationtable.png")->size().width - spot.x;
    // Mirroring reverses the order by x, so the dots are sorted again before they are paired.
    std::ranges::sort(mirrored, {}, [](Vec2 spot) { return std::pair(spot.x, spot.y); });
    const std::vector<Vec2> away = dotsOf("ui/formation_p2.png");
    // Checked before the loop, which uses one index for both lists.
    ASSERT_EQ(away.size(), mirrored.size());
    for (std::size_t dot = 0; dot < away.size(); ++dot) {
        EXPECT_NEAR(away[dot].x, mirrored[dot].x, 0.01) << dot;
        EXPECT_NEAR(away[dot].y, mirrored[dot].y, 0.01) << dot;
    }
}

} // namespace
} // namespace kickvolt
