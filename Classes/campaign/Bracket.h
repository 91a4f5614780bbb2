#pragma once

#include "foundation/Prelude.h"

#include <optional>
#include <vector>

// A league's knockout bracket is played out when it is drawn, with the campaign team winning every match,
// and is then revealed round by round. The first league is a single match and has none.

namespace kickvolt {

/// The leagues that have groups begin their second stage with this round, counted from 0.
inline constexpr int GroupRounds = 3;

struct Entrant {
    int team = 0; ///< A row of the team tables.
    int formation = 0;

    friend bool operator==(const Entrant&, const Entrant&) = default;
};

/// The slots of one round, paired from `first` on. The next round holds the pairs' winners in order,
/// unless it begins the second stage.
struct Round {
    int first = 0;
    int end = 0; ///< One past the last.
};

/// The round that a team plays after `wins` wins. `wins` must be below the league's `winsNeeded`.
Round roundOf(int league, int wins);

int bracketLength(int league);

/// 0 for a league without groups.
int groupCount(int league);

struct Bracket {
    int league = 1;
    int playerTeam = 0;
    /// The campaign team's group, from 1; 0 in a league without groups.
    int group = 0;
    /// Round after round.
    std::vector<Entrant> slots;

    /// Who the campaign team meets after `wins` wins. Nobody if the league has no such round, or the
    /// campaign team has no match in it.
    std::optional<Entrant> nextOpponent(int wins) const;
};

void storeBracket(const Bracket& bracket);

/// The bracket of the league in progress. With it, `nextOpponent` of the stored wins always gives somebody.
/// If the save file holds no such bracket, this calls the league off and gives nothing: the way on is then
/// league selection.
std::optional<Bracket> resumeBracket();

/// Hands the opponent to the formation screen and the match.
void storeOpponent(Entrant opponent);

} // namespace kickvolt
