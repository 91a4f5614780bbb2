#pragma once

#include "foundation/Kinds.h"
#include "foundation/Navigation.h"

#include <optional>

// How a campaign ends. The hub and the after-league screen both watch for it.

namespace kickvolt {

/// `EventEnding` once every league is won, or else `EventRetire` once the year is over.
std::optional<CampaignEvent> campaignEnd(int unlockLeague, int date);

/// The same, of the stored campaign.
std::optional<CampaignEvent> storedCampaignEnd();

/// Resets the season and leaves its reward waiting for the title screen. The team and its records stay.
/// Gives the screen that tells the story of that `end`.
[[nodiscard]] Screen closeCampaign(CampaignEvent end);

} // namespace kickvolt
