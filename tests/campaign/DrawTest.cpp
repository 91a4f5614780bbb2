/*
 * Checks how a league's bracket is drawn, stored and read back. Some tests write the keys through
 * start and read the bracket with resumeBracket, while others call drawBracket directly and
 * compare the teams of a round with what the league may draw. The helpers treat a round as a
 * half-open range of slots and its teams as a sorted multiset, so that duplicates stay visible.
 * Draws are random, so several tests repeat them and check either rules that hold for each draw or
 * the spread over many.
 */
#include "campaign/Draw.h"

#include "engine/Engine.h"
#include "foundation/GameData.h"
#include "foundation/Keys.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace kickvolt {
namespace {

class DrawTest : public testing::Test {
protected:
    /// Starts a league as league selection does.
    static void start(int league, int team) {
        keys::PlayerIndex.set(team);
        keys::selectLeague.set(league);
        keys::isLeague.set(true);
        keys::Victory.set(0);
        // Comes last: it is passed the league alone, and the team is in its key by then.
        setEnemy(league);
    }

    // GoogleTest builds a new fixture for each test, so no test sees the Store of another.
    Engine host{{}, std::make_unique<Store>()};
};

std::multiset<int> teamsOf(const Bracket& bracket, Round round) {
    std::multiset<int> teams;
    for (int slot = round.first; slot < round.end; ++slot) teams.insert(bracket.slots[slot].team);
    return teams;
}

void expectWinnersAdvance(const Bracket& bracket, Round played, Round next) {
    ASSERT_EQ(played.end - played.first, 2 * (next.end - next.first));
    for (int pair = 0; pair < next.end - next.first; ++pair) {
        // Two neighbouring slots feed one slot of the next round. If the played round starts at
        // slot 0, pair 1 is slots 2 and 3, and their winner stands in the second slot of the next
        // round.
        const int first = played.first + 2 * pair;
        EXPECT_EQ(teamsOf(bracket, {first, first + 2}).count(bracket.slots[next.first + pair].team), 1U);
    }
}

void expectSoundRounds(const Bracket& bracket) {
    std::multiset<int> entered;
    for (int wins = 0; wins < g_WinData[bracket.league].winsNeeded; ++wins) {
        const Round round = roundOf(bracket.league, wins);
        std::multiset<int> teams = teamsOf(bracket, round);
        // The player is in every round, so he is taken out before the entrants are gathered.
        // Otherwise a league with a second stage would count him twice.
        EXPECT_EQ(teams.erase(bracket.playerTeam), 1U);
        // A missing opponent becomes team -1, which is in no round, and so fails the check.
        EXPECT_EQ(teams.count(bracket.nextOpponent(wins).value_or(Entrant{-1}).team), 1U);
        // Only the first round and the start of the second stage bring in new teams. Any other
        // round must consist of winners of the round before.
        if (wins == 0 || wins == GroupRounds) {
            entered.merge(teams);
        } else {
            expectWinnersAdvance(bracket, roundOf(bracket.league, wins - 1), round);
        }
    }
    // The multiset is sorted, so a team that entered twice would stand next to itself.
    EXPECT_EQ(std::adjacent_find(entered.begin(), entered.end()), entered.end()) << "a team entered twice";
}

TEST_F(DrawTest, EveryLeagueGivesEveryTeamASoundBracket) {
    // Indexed by league; the loop starts at 1, so the first entry of each table is unused. The 6
    // slots of league 1 are a round of four and a final of two; the 14 of league 2 are 8 + 4 + 2.
    constexpr std::array Lengths{0, 6, 14, 14, 16, 16, 20, 20, 28};
    constexpr std::array Candidates{0, 16, 24, 24, 32, 40, 48, 56, 63};
    constexpr std::array Groups{0, 0, 0, 0, 2, 2, 4, 4, 8};
    for (int league = 1; league < LeagueCount; ++league) {
        int highestGroup = 0;
        for (int team = 0; team < TeamCount; ++team) {
            SCOPED_TRACE(format("league %d, team %d", league, team));
            start(league, team);
            // A bracket that was refused becomes an empty one, which the length check below
            // reports.
            const Bracket bracket = resumeBracket().value_or(Bracket{});
            ASSERT_EQ(std::ssize(bracket.slots), Lengths[league]);
            expectSoundRounds(bracket);
            highestGroup = std::max(highestGroup, bracket.group);
            for (const Entrant& entrant : bracket.slots) {
                // The player may bring a team from outside the league's candidates.
                EXPECT_TRUE(entrant.team == team || entrant.team < Candidates[league]);
                EXPECT_LT(entrant.formation, formationsOnOffer(g_TeamData[entrant.team].tier));
            }
        }
        EXPECT_EQ(highestGroup, Groups[league]);
    }
}

TEST_F(DrawTest, TheSmallestLeagueTakesOneTeamFromEachBand) {
    std::array<std::set<int>, 3> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // Player 40 sorts behind every candidate of this league, so the first three teams in order
        // are one from each band. If the seven teams of the first band are equally likely, 200
        // draws miss a given one with a chance of (6/7)^200, about 4 in 10^14.
        const auto teams = teamsOf(drawBracket(1, 40), roundOf(1, 0));
        auto team = teams.begin();
        for (auto& band : seen) band.insert(*team++);
    }
    EXPECT_EQ(seen[0], (std::set{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(seen[1], (std::set{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(seen[2], (std::set{13, 14}));
}

TEST_F(DrawTest, TheLastLeagueSavesItsStrongestTeamsForTheSecondStage) {
    const Bracket bracket = drawBracket(8, 0);
    const auto group = teamsOf(bracket, roundOf(8, 0));
    std::multiset<int> expected{0};
    // Goes down from the strongest candidate and skips those already in the player's group. If the
    // group holds 62 and 60, the stage is made of 0 and 61, 59, 58, 57, 56, 55, 54.
    for (int team = 62; expected.size() < 8; --team) {
        if (!group.contains(team)) expected.insert(team);
    }
    EXPECT_EQ(teamsOf(bracket, roundOf(8, GroupRounds)), expected);
}

/// Rows of the team table, from where the band before ends up to `end`, and how many a league draws from them.
struct Band {
    int end;
    int drawn;
};

/// The teams that a round of the bracket enters, counted by band. Fails on a team of no band.
std::vector<int> countByBand(const Bracket& bracket, Round round, const std::vector<Band>& bands) {
    std::vector<int> counts(bands.size());
    for (const int team : teamsOf(bracket, round)) {
        if (team == bracket.playerTeam) continue;
        // The bands must be in rising order, since the first whose end lies above the team is
        // taken.
        const auto band = std::ranges::find_if(bands, [team](const Band& b) { return team < b.end; });
        EXPECT_NE(band, bands.end()) << "team " << team;
        // EXPECT_NE does not stop the function, so an unknown team must not reach the index.
        if (band != bands.end()) ++counts[band - bands.begin()];
    }
    return counts;
}

TEST_F(DrawTest, EachLeagueDrawsItsBandsAndSendsTheStrongestLeftOverToTheSecondStage) {
    // Outside every league's candidates, so that the candidates are the league's first rows.
    constexpr int Outsider = TeamCount - 1;
    // The last league draws every candidate, the weakest first, as if each were a band of its own.
    std::vector<Band> everyCandidateOnce(Outsider);
    for (int team = 0; team < Outsider; ++team) everyCandidateOnce[team] = {team + 1, 1};
    // clang-format off
    const std::vector<std::pair<int, std::vector<Band>>> fields{
        {1, {{7, 1}, {13, 1}, {15, 1}}},
        {2, {{10, 4}, {19, 2}, {22, 1}}},
        {3, {{10, 2}, {19, 3}, {22, 2}}},
        {4, {{13, 7}, {25, 5}, {30, 3}}},
        {5, {{17, 5}, {33, 5}, {40, 5}}},
        {6, {{20, 14}, {39, 10}, {47, 7}}},
        {7, {{23, 10}, {45, 11}, {55, 10}}},
        {8, everyCandidateOnce},
    };
    // clang-format on
    for (const auto& [league, bands] : fields) {
        for (int draw = 0; draw < 200; ++draw) {
            SCOPED_TRACE(format("league %d, draw %d", league, draw));
            const Bracket bracket = drawBracket(league, Outsider);
            // The first round takes its teams at random from all that were drawn.
            const std::vector<int> group = countByBand(bracket, roundOf(league, 0), bands);
            std::vector<int> leftOver(bands.size());
            for (std::size_t band = 0; band < bands.size(); ++band) {
                leftOver[band] = bands[band].drawn - group[band];
                EXPECT_GE(leftOver[band], 0) << "band " << band;
            }
            if (groupCount(league) == 0) {
                // The first round is all that these leagues draw for.
                EXPECT_THAT(leftOver, testing::Each(0));
                continue;
            }
            // Its second stage takes the last of the teams left over, and the strong band was drawn last.
            const Round secondStage = roundOf(league, GroupRounds);
            // One slot of the stage belongs to the player.
            int entrants = secondStage.end - secondStage.first - 1;
            std::vector<int> strongest(bands.size());
            // Fills the places from the strongest band down. In league 6 three are open: with 13,
            // 9 and 2 teams left over, the bands send 0, 1 and 2. The test comes before the
            // decrement, so the unsigned index ends at 0 without wrapping in the body.
            for (std::size_t band = bands.size(); band-- > 0;) {
                strongest[band] = std::min(entrants, leftOver[band]);
                entrants -= strongest[band];
            }
            EXPECT_EQ(countByBand(bracket, secondStage, bands), strongest);
        }
    }
}

TEST_F(DrawTest, StrengthWeighsTheComputersMatches) {
    const auto percentWon = [](int teamA, int teamB) {
        int wins = 0;
        for (int match = 0; match < 10'000; ++match) wins += EnemyWinTeam(teamA, teamB) == teamA;
        // Of 10,000 matches, 2,000 wins give 20.0. At an even chance the standard deviation is
        // half a point, so the tolerance of 2 below leaves four of them.
        return wins / 100.0;
    };
    EXPECT_NEAR(percentWon(0, 1), 50, 2);  // Both total 250.
    EXPECT_EQ(percentWon(0, 6), 0);        // 250 against 255.
    EXPECT_NEAR(percentWon(8, 16), 20, 2); // 265 against 280.
}

TEST_F(DrawTest, ADamagedBracketCallsTheLeagueOff) {
    constexpr int Player = 60;
    // League 2 has 14 slots, three rounds and candidates below 24. So a length of 6 and a Victory
    // of 3 do not fit, and neither Player nor Player + 1 can be drawn by chance.
    const std::pair<const char*, Callback> damages[] = {
        {"too short", [] { keys::EnemyNum.set(6); }},
        {"another league's", [] { keys::selectLeague.set(8); }},
        {"no such team", [] { keys::MatchEnemyType(9).set(TeamCount); }},
        {"no such formation", [] { keys::MatchEnemyFormation(1).set(-1); }},
        {"without the player", [] { keys::PlayerIndex.set(Player + 1); }},
        {"no such round", [] { keys::Victory.set(3); }},
    };
    for (const auto& [name, damage] : damages) {
        // Draws afresh for each case, so that one damage does not carry over to the next.
        start(2, Player);
        damage();
        EXPECT_FALSE(resumeBracket()) << name;
        EXPECT_FALSE(keys::isLeague.get()) << name;
    }
}

} // namespace
} // namespace kickvolt
