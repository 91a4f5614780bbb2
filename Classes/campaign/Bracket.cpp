/*
 * Works out which slots of a league's bracket belong to which round, and carries a bracket to the
 * save keys and back. `Shapes` holds the end slot of each round, from which `roundOf`,
 * `bracketLength` and `nextOpponent` derive their answers. `resumeBracket` rebuilds the bracket
 * with `storedBracket` and accepts it if the stored wins lead to an opponent.
 */
#include "campaign/Bracket.h"

#include "foundation/GameData.h"
#include "foundation/Keys.h"

namespace kickvolt {

namespace {

struct Shape {
    int groups;
    /// Where each round ends.
    std::array<int, StageCount> stageBounds;
};

// Rounds halve within a stage, and a second stage starts with one team per group: the last row has
// rounds of 8, 4 and 2 teams, then 8, 4 and 2 again for its 8 groups.
constexpr std::array<Shape, LeagueCount> Shapes{{
    {0, {}},
    {0, {4, 6}},
    {0, {8, 12, 14}},
    {0, {8, 12, 14}},
    {2, {8, 12, 14, 16}},
    {2, {8, 12, 14, 16}},
    {4, {8, 12, 14, 18, 20}},
    {4, {8, 12, 14, 18, 20}},
    {8, {8, 12, 14, 22, 26, 28}},
}};

std::optional<Bracket> storedBracket() {
    const int league = keys::selectLeague.get();
    const int length = bracketLength(league);
    // Slots left over from a league of another length are refused here, before they are read.
    if (keys::EnemyNum.get() != length) return std::nullopt;

    Bracket bracket{league, keys::PlayerIndex.get(), groupCount(league) > 0 ? keys::SubLeague.get() : 0, {}};
    for (int number = 1; number <= length; ++number) {
        const auto team = keys::MatchEnemyType(number);
        const auto formation = keys::MatchEnemyFormation(number);
        if (!team.isInRange() || !formation.isInRange()) return std::nullopt;
        bracket.slots.push_back({team.get(), formation.get()});
    }
    return bracket;
}

} // namespace

Round roundOf(int league, int wins) {
    const auto& bounds = Shapes[league].stageBounds;
    // With bounds {8, 12, 14}, one win gives the slots 8 to 11.
    return {wins == 0 ? 0 : bounds[wins - 1], bounds[wins]};
}

int bracketLength(int league) {
    return roundOf(league, g_WinData[league].winsNeeded - 1).end;
}

int groupCount(int league) {
    return Shapes[league].groups;
}

std::optional<Entrant> Bracket::nextOpponent(int wins) const {
    if (wins >= g_WinData[league].winsNeeded) return std::nullopt;

    const Round round = roundOf(league, wins);
    // `slot ^ 1` swaps the two of a pair: 10 gives 11, and 11 gives 10.
    for (int slot = round.first; slot < round.end; ++slot) {
        // Every round starts at an even slot.
        const Entrant& partner = slots[slot ^ 1];
        if (slots[slot].team == playerTeam && partner.team != playerTeam) return partner;
    }
    return std::nullopt;
}

// Writes neither the league nor the campaign team. `storedBracket` takes them from `selectLeague`
// and `PlayerIndex`, so those keys must hold this bracket's values.
void storeBracket(const Bracket& bracket) {
    if (bracket.group > 0) keys::SubLeague.set(bracket.group);
    int number = 0;
    for (const Entrant& entrant : bracket.slots) {
        ++number;
        keys::MatchEnemyType(number).set(entrant.team);
        keys::MatchEnemyFormation(number).set(entrant.formation);
    }
    keys::EnemyNum.set(number);
}

std::optional<Bracket> resumeBracket() {
    auto bracket = storedBracket();
    // `storedBracket` checks the count and the ranges but not the pairings, so the stored wins are
    // tried out as well.
    if (bracket && bracket->nextOpponent(keys::Victory.get())) return bracket;

    keys::isLeague.set(false);
    return std::nullopt;
}

void storeOpponent(Entrant opponent) {
    keys::EnemyType.set(opponent.team);
    keys::EnemyFormation.set(opponent.formation);
}

} // namespace kickvolt
