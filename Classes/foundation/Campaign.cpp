/*
 * Writes the campaign's progress to the stored keys, with one function for each group of values
 * that has to change together.
 */
#include "foundation/Campaign.h"

#include "foundation/DataManager.h"

namespace kickvolt {

void storeCampaignTeam(const TeamName& name, const TeamStats& stats) {
    keys::Name.set(name.club);
    keys::Team.set(name.nickname);
    keys::POW.set(stats.pow);
    keys::SPEED.set(stats.speed);
    keys::STEMINA.set(stats.stamina);
}

void storeCampaignTier(int tier) {
    keys::Tier.set(tier);
    // The record only rises: at a record of 5, tier 3 leaves it alone.
    if (DataManager::getExTier() < tier) DataManager::setExTier(tier);
}

void resetTrainingPrices() {
    keys::BuyCount.set(0);
    keys::BuyCount2.set(0);
}

void resetSeason() {
    keys::isContinue.set(false);
    keys::isLeague.set(false);
    keys::UnlockLeague.set(0);
    keys::Date.set(0);
    resetTrainingPrices();
}

// Leaves the team, the record tier, the calendar and the training prices as they are.
void forgetCampaign() {
    keys::isContinue.set(false);
    keys::isLeague.set(false);
    keys::Victory.set(0);
    keys::Tier.set(1);
}

} // namespace kickvolt
