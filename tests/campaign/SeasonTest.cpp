// League selection and the bracket.

#include "HubTest.h"

#include "campaign/BracketTable.h"
#include "campaign/Draw.h"
#include "campaign/LeagueScene.h"
#include "foundation/GameData.h"
#include "widgets/TeamCard.h"

namespace kickvolt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class SeasonTest : public HubTest {
protected:
    /// The bracket screen of a league in which slot n holds team 30 + n, and the first slot of each round ours.
    void openBracket(int league, int wins) {
        Bracket bracket{league, 0, 2, {}};
        for (int slot = 0; slot < bracketLength(league); ++slot) bracket.slots.push_back({30 + slot, slot % 14});
        for (int round = 0; round <= wins; ++round) bracket.slots[roundOf(league, round).first].team = 0;
        storeBracket(bracket);
        keys::selectLeague.set(league);
        keys::isLeague.set(true);
        keys::Victory.set(wins);
        run("open MatchScene");
    }
};

/// The texts of the bracket box that shows the name.
std::vector<std::string> boxShowing(std::string_view name) {
    for (const auto& node : frontToBack(director().scene())) {
        const auto* label = dynamic_cast<const Label*>(node.get());
        if (!label || label->text() != name) continue;
        std::vector<std::string> texts;
        for (const auto& sibling : label->parent()->children()) {
            if (const auto* text = dynamic_cast<const Label*>(sibling.get())) texts.push_back(text->text());
        }
        return texts;
    }
    return {};
}

/// A letter for each box, and a space between rounds: ours is O, a running team R, and a beaten one a dot.
std::string sketchOf(const BracketTable& table) {
    std::string sketch;
    for (float row = table.entries.front().corner.y; const TableEntry& entry : table.entries) {
        if (std::exchange(row, entry.corner.y) != entry.corner.y) sketch += ' ';
        sketch += "OR."[static_cast<int>(entry.standing)];
    }
    return sketch;
}

TEST(BracketTable, RevealsTheCurrentStageRoundByRound) {
    const std::vector<int> eight{1, 2, 0, 3, 4, 5, 6, 7, /**/ 2, 0, 4, 7, /**/ 0, 7};
    const auto then = [&](std::vector<int> secondStage) {
        secondStage.insert(secondStage.begin(), eight.begin(), eight.end());
        return secondStage;
    };
    const auto fourMore = then({8, 9, 10, 0, /**/ 9, 0});
    const auto eightMore = then({8, 9, 10, 11, 12, 0, 13, 14, /**/ 8, 11, 0, 13, /**/ 11, 0});
    const struct {
        int league;
        std::vector<int> teams;
        int wins;
        std::string sketch;
        int group;
        Vec2 lastCorner;
    } cases[] = {
        {1, {5, 0, 6, 7, 0, 7}, 0, "RORR", 0, {488, 8}},
        {1, {5, 0, 6, 7, 0, 7}, 1, ".O.R OR", 0, {416, 92}},
        {2, eight, 0, "RRORRRRR", 0, {800, 0}},
        {2, eight, 1, ".RO.R..R RORR", 0, {744, 84}},
        {6, fourMore, 2, "..O....R .O.R OR", 3, {632, 132}},
        {6, fourMore, 3, "RRRO", 0, {488, 8}},
        {6, fourMore, 4, ".R.O RO", 0, {416, 92}},
        {8, eightMore, 3, "RRRRRORR", 0, {800, 0}},
        {8, eightMore, 5, "...R.O.. .RO. RO", 0, {632, 132}},
    };
    for (const auto& [league, teams, wins, sketch, group, lastCorner] : cases) {
        SCOPED_TRACE(format("league %d after %d wins", league, wins));
        Bracket bracket{league, 0, groupCount(league) > 0 ? 3 : 0, {}};
        for (const int team : teams) bracket.slots.push_back({team, 0});

        const BracketTable table = readBracket(bracket, wins);
        EXPECT_EQ(sketchOf(table), sketch);
        EXPECT_EQ(table.group, group);
        EXPECT_EQ(table.entries.back().corner, lastCorner);
    }
}

TEST(LeagueCards, NameTheStageThatWasReached) {
    const auto stagesOf = [](int league) {
        std::vector<std::string> stages(StageCount);
        for (int wins = 0; wins < StageCount; ++wins) stages[wins] = stageReached(league, wins);
        return stages;
    };
    EXPECT_THAT(stagesOf(0), testing::Each("-"));
    EXPECT_THAT(stagesOf(3), ElementsAre("-", "4", "2nd", "", "", ""));
    EXPECT_THAT(stagesOf(8), ElementsAre("-", "32", "16", "8", "4", "2nd"));
}

TEST_F(SeasonTest, TheHighestOpenLeagueShowsOnlyItsOwnResult) {
    run("set int UnlockLeague 4 \n set int selectLeague 4 \n set int Victory 2 \n open LeagueScene");
    EXPECT_EQ(timesShown("1st"), 4);
    EXPECT_EQ(timesShown("4"), 1);
    EXPECT_EQ(timesShown("-"), 0);

    run("set int selectLeague 2 \n open LeagueScene");
    EXPECT_EQ(timesShown("4"), 0);
    EXPECT_EQ(timesShown("-"), 1);
}

TEST_F(SeasonTest, ALeagueCardTakesATapNearItsTopEdge) {
    run("open LeagueScene");
    const auto card = spriteOf("ui/b_league1.png");
    ASSERT_TRUE(card);
    const Rect onCanvas = card->toCanvas().bounds(Rect::of(card->size()));
    driver.tap({onCanvas.centre().x, onCanvas.top() - 4});
    EXPECT_EQ(sceneName(), "FormationScene");
}

TEST_F(SeasonTest, OnlyTheFirstChoiceOfAnOpenLeagueCounts) {
    run("set int UnlockLeague 2 \n set int Victory 1 \n open LeagueScene \n tap 1080 300");
    ASSERT_EQ(sceneName(), "LeagueScene");

    scene<LeagueScene>().setLeague(1);
    scene<LeagueScene>().setLeague(2);
    wait(1);
    EXPECT_EQ(sceneName(), "MatchScene");
    EXPECT_EQ(keys::selectLeague.get(), 1);
    EXPECT_EQ(keys::Victory.get(), 0);
    EXPECT_TRUE(keys::isLeague.get());
}

TEST_F(SeasonTest, TheFirstLeagueNeverPitsATeamAgainstItself) {
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(drawSingleOpponent(6).team, 7);
        EXPECT_EQ(drawSingleOpponent(7).team, 6);
    }
}

TEST_F(SeasonTest, TheBackKeyClosesTheShopBeforeItLeaves) {
    openBracket(1, 0);
    for (const std::string screen : {"LeagueScene", "MatchScene"}) {
        run("open " + screen + " \n click ui/goldplus.png \n back");
        EXPECT_EQ(sceneName(), screen);
        run("back");
        EXPECT_EQ(sceneName(), "ManagerScene");
    }
}

constexpr std::array BoxImages{"ui/miniteamtable_b.png", "ui/miniteamtable_r.png", "ui/miniteamtable_lose.png"};

/// The card that a touch at `point` opened lies on the canvas, over the team box under that point.
void expectCardBeside(Vec2 point) {
    const auto nodes = frontToBack(director().scene());
    const auto card = std::ranges::find_if(nodes, [](const auto& node) { return dynamic_cast<TeamCard*>(node.get()); });
    const auto box = std::ranges::find_if(nodes, [&](const auto& node) {
        const auto* sprite = dynamic_cast<Sprite*>(node.get());
        return sprite && node->covers(point) &&
               std::ranges::any_of(BoxImages, [&](auto image) { return sprite->texture() == textures().get(image); });
    });
    ASSERT_NE(card, nodes.end());
    ASSERT_NE(box, nodes.end());
    const Rect onCard = TestGame::onCanvas(**card);
    const Rect onBox = TestGame::onCanvas(**box);
    const std::string where =
        format("the card spans x %g to %g, its team %g to %g", onCard.x, onCard.right(), onBox.x, onBox.right());
    EXPECT_TRUE(Rect::of(canvasSize()).contains(onCard.centre())) << "off the screen: " << where;
    EXPECT_TRUE(onCard.x <= onBox.centre().x && onBox.centre().x <= onCard.right()) << "not by its team: " << where;
}

TEST_F(SeasonTest, ATouchShowsTheCardOfTheTeamUnderItBesideItAlsoAfterScrolling) {
    openBracket(4, 0);
    EXPECT_THAT(texts(), IsSupersetOf({"Group B", "Rockets", "275PTS"}));
    for (const int team : {31, 36}) {
        const TeamData& row = g_TeamData[team];
        EXPECT_THAT(boxShowing(builtInName(team).nickname),
                    IsSupersetOf({format("%d", row.tier), format("%dPTS", row.statTotal)}))
            << "team " << team;
    }
    run("tap 120 200");
    EXPECT_THAT(texts(), IsSupersetOf({"Riverside", "PW 95"}));
    expectCardBeside({120, 200});

    run("drag 1200 600 200 600 \n wait 120");
    EXPECT_THAT(texts(), Not(Contains("Riverside")));
    run("tap 1130 200");
    EXPECT_THAT(texts(), IsSupersetOf({builtInName(37).club, format("PW %d", builtInStats(37).pow)}));
    expectCardBeside({1130, 200});
}

TEST_F(SeasonTest, OnlyAGroupStageNamesItsGroup) {
    const struct {
        int league;
        int wins;
        bool named;
    } cases[] = {{1, 1, false}, {3, 0, false}, {6, 2, true}, {6, 3, false}, {8, 4, false}};
    for (const auto& [league, wins, named] : cases) {
        openBracket(league, wins);
        EXPECT_EQ(spriteOf("ui/tittle_sub.png") != nullptr, named) << "league " << league << " after " << wins;
        EXPECT_EQ(timesShown("Group B"), named ? 1 : 0) << "league " << league << " after " << wins;
    }
}

TEST_F(SeasonTest, ADamagedBracketGivesWayToLeagueSelection) {
    openBracket(8, 4);
    run("set int EnemyNum 6 \n open MatchScene \n wait 2");
    EXPECT_EQ(sceneName(), "LeagueScene");
    EXPECT_FALSE(keys::isLeague.get());
}

} // namespace
} // namespace kickvolt
