#pragma once

#include "foundation/PVPData.h"

// Player versus player without other players: the built-in teams stand in.

namespace kickvolt {

/// A built-in team as a peer would send it: named, ranked and packed.
s_PVPData builtInRival(int team);

/// Answers the submission of the player's team with its name and local rank.
void sendOwnStanding();

/// Answers the request for an opponent with one of the teams that are nearest to the player's in strength.
void sendRival();

} // namespace kickvolt
