#pragma once

#include "foundation/Team.h"

// The writes to the stored campaign that more than one screen makes.

namespace kickvolt {

void storeCampaignTeam(const TeamName& name, const TeamStats& stats);

/// Also keeps the record of the highest tier that a campaign has reached.
void storeCampaignTier(int tier);

/// Undoes the doubling of the prices by the trainings bought so far.
void resetTrainingPrices();

/// Ends the campaign, and leaves the calendar and the leagues as a new one finds them. The team stays.
void resetSeason();

/// No campaign, and the lowest tier.
void forgetCampaign();

} // namespace kickvolt
