#include "campaign/Season.h"

#include "foundation/Keys.h"

namespace kickvolt {

std::optional<CampaignEvent> campaignEnd(int unlockLeague, int date) {
    if (unlockLeague >= LeagueCount) return EventEnding;
    if (date >= MonthCount) return EventRetire;
    return std::nullopt;
}

std::optional<CampaignEvent> storedCampaignEnd() {
    return campaignEnd(keys::UnlockLeague.get(), keys::Date.get());
}

Screen closeCampaign(CampaignEvent end) {
    keys::isContinue.set(false);
    keys::isLeague.set(false);
    keys::UnlockLeague.set(0);
    keys::Date.set(0);
    keys::BuyCount.set(0);
    keys::BuyCount2.set(0);
    keys::EventType.set(end);
    if (end == EventEnding) return Screen::Ending;

    keys::RetireType.set(RetireFullReward);
    return Screen::Opening;
}

} // namespace kickvolt
