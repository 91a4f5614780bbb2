#pragma once

#include "campaign/Bracket.h"

namespace kickvolt {

/// The first league's opponent: one of the two best teams of the lowest tier.
Entrant drawSingleOpponent(int playerTeam);

/// Draws the whole bracket of a league above the first.
Bracket drawBracket(int league, int playerTeam);

/// Draws that league for the campaign team, and stores it.
void setEnemy(int league);

/// Settles a match between two computer teams, and gives the winner's row. The stronger is the likelier.
int EnemyWinTeam(int teamA, int teamB);

/// Draws one of the formations that are on offer at a tier.
int setEnemyFormation(int tier);

} // namespace kickvolt
