#pragma once

#include "foundation/Kinds.h"

// What a match leaves in the save file and on the boards.

namespace kickvolt {

struct Prize {
    int amount = 0;
    bool inVexel = false;
};

/// Books the match as lost, so that closing the game cannot dodge a defeat.
void recordKickoff(MatchMode mode);

/// Takes that loss back and counts the win. Gives true if it was a league's final, whose prize it also pays.
bool recordWin(MatchMode mode);

/// For a match that is lost or abandoned.
void recordLoss(MatchMode mode);

/// Pays what the formation screen promised. The second of two players is always paid in gold.
Prize payMatchPrize(bool toSecondPlayer);

} // namespace kickvolt
