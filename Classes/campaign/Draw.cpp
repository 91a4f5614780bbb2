/*
 * Draws a league's opponents at random and plays the whole bracket out in advance. `drawBracket`
 * has `playOut` name the team of each slot, then adds a formation to each. `playOut` narrows the
 * league's candidates with `poolOf` and `drawField` and seats the first round from that list.
 * Later rounds are filled with winners or, where a second stage begins, with teams still waiting.
 */
#include "campaign/Draw.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/GameData.h"
#include "foundation/Keys.h"

#include <algorithm>

namespace kickvolt {

namespace {

using Teams = std::vector<int>;

/// The team table rises in strength, so a league's candidates are its first rows.
struct Field {
    int candidateCount;
    /// How many come from the weak, the middle and the strong band.
    std::array<int, 3> bandCounts;
};

constexpr int OpenLeague = LeagueCount - 1; ///< Takes all of its candidates.

// Row 0 is empty because `drawSingleOpponent` serves that league. The counts must cover the seats
// that `playOut` fills: row 1 draws 3 teams for a round of 4, the campaign team being the fourth.
// Row 4 draws 15, of which the first round takes 7 and the second stage 1.
constexpr std::array<Field, LeagueCount> Fields{{
    {0, {}},
    {16, {1, 1, 1}},
    {24, {4, 2, 1}},
    {24, {2, 3, 2}},
    {32, {7, 5, 3}},
    {40, {5, 5, 5}},
    {48, {14, 10, 7}},
    {56, {10, 11, 10}},
    {63, {}},
}};

Teams poolOf(int league, int playerTeam) {
    Teams pool;
    for (int team = 0; team < Fields[league].candidateCount; ++team) {
        // Left out, or the campaign team could be drawn as its own opponent. Row 1 thus gives 15
        // teams if the campaign team is among its 16 candidates.
        if (team != playerTeam) pool.push_back(team);
    }
    logDebug("v_Enemy set");
    return pool;
}

/// Where in the pool each band starts, and where the last one ends.
std::array<int, 4> bandBounds(int poolSize) {
    constexpr double WeakShare = 0.4;
    constexpr double MiddleShare = 0.4;
    constexpr double StrongShare = 0.2;
    const auto weak = static_cast<int>(poolSize * WeakShare);
    const auto middle = static_cast<int>(weak + poolSize * MiddleShare);
    const auto strong = static_cast<int>(middle + poolSize * StrongShare);
    logDebug("%d = %d + %d + %d", poolSize, weak, middle, strong);
    // A pool of 15 gives 6, 12 and 15, so the bands are the places 0 to 6, 7 to 12 and 13 to 14.
    return {0, weak + 1, middle + 1, strong};
}

/// The league's computer teams, the weakest band first.
Teams drawField(int league, const Teams& pool) {
    const auto bounds = bandBounds(static_cast<int>(pool.size()));
    // This league's `bandCounts` are zero, so the loop below would draw nobody.
    if (league == OpenLeague) return pool;

    Teams drawn;
    for (std::size_t band = 0; band + 1 < bounds.size(); ++band) {
        const std::size_t wanted = drawn.size() + Fields[league].bandCounts[band];
        // Duplicates are drawn again, so a band must hold at least as many teams as are wanted
        // from it, or the loop never ends. With a pool of 55, row 7 wants 10 teams from a strong
        // band of exactly 10, the places 45 to 54.
        while (drawn.size() < wanted) {
            const int team = pool[randomInt(bounds[band], bounds[band + 1] - 1)];
            if (std::find(drawn.begin(), drawn.end(), team) == drawn.end()) drawn.push_back(team);
        }
    }
    return drawn;
}

int drawSlot(Round round) {
    return randomInt(round.first, round.end - 1);
}

// `teams` must not be empty. Erasing keeps the others in band order, on which `takeLast` relies to
// get a team of the strongest band left.
int takeAny(Teams& teams) {
    const auto chosen = teams.begin() + randomInt(1, static_cast<int>(teams.size())) - 1;
    const int team = *chosen;
    teams.erase(chosen);
    return team;
}

int takeLast(Teams& teams) {
    const int team = teams.back();
    teams.pop_back();
    return team;
}

// Each pair adds its winner at the end, so the winners land in the next round's slots in order.
// The campaign team's own matches are not left to chance, so it reaches every round that is filled
// this way.
void appendWinners(Teams& bracketList, Round round, int playerTeam) {
    for (int slot = round.first; slot < round.end; slot += 2) {
        const int teamA = bracketList[slot];
        const int teamB = bracketList[slot + 1];
        bracketList.push_back(teamA == playerTeam || teamB == playerTeam ? playerTeam : EnemyWinTeam(teamA, teamB));
    }
}

// A slot number is also the index in `bracketList`, so the rounds must be appended in order and
// without gaps.
Teams playOut(int league, int playerTeam) {
    const Teams pool = poolOf(league, playerTeam);
    const int playerFirstSlot = drawSlot(roundOf(league, 0));
    const int playerSecondSlot = groupCount(league) > 0 ? drawSlot(roundOf(league, GroupRounds)) : 0;
    Teams waiting = drawField(league, pool);
    logDebug("EnemyType Set");

    Teams bracketList;
    const auto enter = [&](Round round, int playerSlot, int (*take)(Teams&)) {
        for (int slot = round.first; slot < round.end; ++slot) {
            bracketList.push_back(slot == playerSlot ? playerTeam : take(waiting));
        }
    };
    enter(roundOf(league, 0), playerFirstSlot, takeAny);
    logDebug("1team set");

    for (int wins = 1; wins < g_WinData[league].winsNeeded; ++wins) {
        // The strongest teams left over stand for the winners of the other groups.
        if (wins == GroupRounds) {
            enter(roundOf(league, wins), playerSecondSlot, takeLast);
        } else {
            appendWinners(bracketList, roundOf(league, wins - 1), playerTeam);
        }
    }
    return bracketList;
}

/// Grows with the square of a team's lead over the weakest teams, which weigh nothing.
int weightOf(int team) {
    const int lead = g_TeamData[team].statTotal - g_TeamData.front().statTotal;
    return lead * lead;
}

} // namespace

Entrant drawSingleOpponent(int playerTeam) {
    constexpr int Best = TeamsPerTier - 1;
    constexpr int SecondBest = Best - 1;
    int team = randomInt(SecondBest, Best);
    // If the campaign team is itself one of the two, the other one always plays.
    if (team == playerTeam) team = team == Best ? SecondBest : Best;
    return {team, setEnemyFormation(g_TeamData[team].tier)};
}

Bracket drawBracket(int league, int playerTeam) {
    const int groups = groupCount(league);
    Bracket bracket{league, playerTeam, groups > 0 ? randomInt(1, groups) : 0, {}};
    logDebug("EnemySet");

    for (const int team : playOut(league, playerTeam)) {
        // Drawn for each slot, not for each team, so a team that advances may change its formation
        // from round to round.
        const int formation = setEnemyFormation(g_TeamData[team].tier);
        logDebug("%d", team);
        logDebug("Enemy Formation : %d", formation);
        bracket.slots.push_back({team, formation});
    }
    return bracket;
}

void setEnemy(int league) {
    storeBracket(drawBracket(league, keys::PlayerIndex.get()));
}

int EnemyWinTeam(int teamA, int teamB) {
    const int weightA = weightOf(teamA);
    const int weightB = weightOf(teamB);
    // Equal weights need their own case, as two of the weakest teams would lead to a division by
    // 0. Leads of 10 and 20 weigh 100 and 400, which gives the first team 20 percent.
    const int percentA = weightA == weightB ? 50 : weightA * 100 / (weightA + weightB);
    return randomChance(percentA, 100) ? teamA : teamB;
}

int setEnemyFormation(int tier) {
    // Formations count from 0: with 4 on offer, this gives 0 to 3.
    return randomInt(0, formationsOnOffer(tier) - 1);
}

} // namespace kickvolt
