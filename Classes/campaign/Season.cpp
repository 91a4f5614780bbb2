/*
 * Decides whether the campaign is over, and closes it by resetting the season and storing which
 * end it was.
 */
#include "campaign/Season.h"

#include "foundation/Campaign.h"
#include "foundation/Keys.h"

namespace kickvolt {

std::optional<CampaignEvent> campaignEnd(int unlockLeague, int date) {
    if (unlockLeague >= LeagueCount) return EventEnding;
    // Tested second, so winning the last league as the year runs out still counts as the ending.
    if (date >= MonthCount) return EventRetire;
    return std::nullopt;
}

std::optional<CampaignEvent> storedCampaignEnd() {
    return campaignEnd(keys::UnlockLeague.get(), keys::Date.get());
}

Screen closeCampaign(CampaignEvent end) {
    resetSeason();
    keys::EventType.set(end);
    if (end == EventEnding) return Screen::Ending;

    keys::RetireType.set(RetireFullReward);
    return Screen::Opening;
}

} // namespace kickvolt
