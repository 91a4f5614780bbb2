#pragma once

#include "foundation/Kinds.h"

namespace kickvolt {

/// The knockout stage of a league's next match; the last match of every league is the final.
/// Wins that the league cannot have give the first stage.
int knockoutStage(int league, int wins);

/// The gold for winning a campaign match. Each stage pays four times the one before.
int stagePrize(int league, int stage, int opponentTier);

/// For a match outside the campaign. Against another player it is now and then `VexelPrize`.
int drawExhibitionPrize(MatchMode mode);

} // namespace kickvolt
