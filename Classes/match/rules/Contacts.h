#pragma once

#include "match/rules/MatchTypes.h"

#include <array>

namespace kickvolt {

/// What comes of the ball meeting a running player.
enum class Contact {
    None,
    Punch,      ///< The keeper beats it away and falls.
    Catch,      ///< The keeper has it.
    Deflection, ///< It knocks an outfield player over and flies on.
    Trap,       ///< An outfield player has it.
};

/// `atBody` and `inReach` say which of his two boxes the ball meets.
Contact keeperContact(bool atBody, bool inReach, float lift);

/// For a ball that meets his body.
Contact outfieldContact(float lift, bool risingFromKick);

/// What comes of two players meeting.
enum class Crash {
    None,
    Trip,  ///< The first falls over the second, who is down already.
    Clash, ///< Both fall.
    Gloat, ///< A clash that is heard twice.
};

Crash teamMateCrash(AniState first, AniState second);

struct OpponentCrash {
    Crash crash = Crash::None;
    PlayerTeam firstSide = TeamHome;
};

/// The states of the two sides' players of one index.
using StatesBySide = std::array<AniState, 2>;

/// Two indices make two pairs of opponents: a side's first player with the other side's second. Gives the one
/// pair that is tested in this tick; a crash of the other has to wait.
OpponentCrash opponentCrash(StatesBySide first, StatesBySide second);

/// Whether a dog or a wastebasket fells a player in this state.
bool tripsOverObstacles(AniState state);

} // namespace kickvolt
