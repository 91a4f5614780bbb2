/*
 * Writes the outcome of a match into the saved keys, submits campaign progress and unlocks
 * achievements. recordKickoff must run first, since recordWin subtracts the loss that it adds. A
 * campaign win then branches: the league's final pays and closes the league, an earlier win keeps
 * it open. payMatchPrize stands apart and only pays out.
 */
#include "match/Records.h"

#include "foundation/Campaign.h"
#include "foundation/DataManager.h"
#include "foundation/GameData.h"
#include "foundation/GameSharing.h"

#include <algorithm>

namespace kickvolt {
namespace {

void submitProgress(int wins) {
    GameSharing::SubmitScore(campaignScore(keys::selectLeague.get(), wins), CampaignBoard);
}

void recordTitle(int league) {
    // Only a title in the highest open league opens the next. With 2 unlocked, winning league 2
    // gives 3, while winning league 1 again changes nothing.
    if (league == keys::UnlockLeague.get()) keys::UnlockLeague.add(1);
    keys::isLeague.set(false);
    keys::Victory.set(0);
    // Earned with the win, so that closing the game before the celebration cannot lose them.
    DataManager::addGold(g_WinData[league].prize);
    GameSharing::UnlockAchivement(leagueAchievement(league));
}

void recordRound(int wins) {
    keys::Victory.set(wins);
    keys::isLeague.set(true);
    // The league goes on, so the month that the kick-off took is given back.
    keys::MonthCheck.set(1);
    keys::Date.add(-1);
}

bool recordCampaignWin() {
    resetTrainingPrices();
    keys::Win.add(1);
    keys::Lose.add(-1);

    const int league = keys::selectLeague.get();
    // The new total is worked out before it is stored, because recordTitle resets Victory to 0.
    // With 5 wins needed and 4 stored, this win is the final.
    const int wins = keys::Victory.get() + 1;
    submitProgress(wins);
    const bool wasFinal = wins >= g_WinData[league].winsNeeded;
    if (wasFinal) {
        recordTitle(league);
    } else {
        recordRound(wins);
    }
    return wasFinal;
}

void recordPVPWin() {
    keys::PVPWin.add(1);
    keys::Lose.add(-1);
    // Only an exact match counts, so an achievement unlocks at the win that reaches its number.
    // The third entry, at position 2, unlocks FirstPVPAchievement + 2.
    const auto* milestone = std::ranges::find(AchievementWins, keys::PVPWin.get());
    if (milestone != AchievementWins.end()) {
        GameSharing::UnlockAchivement(FirstPVPAchievement + static_cast<int>(milestone - AchievementWins.begin()));
    }
}

} // namespace

void recordKickoff(MatchMode mode) {
    if (mode == SelectCampaign || mode == SelectPVP) keys::Lose.add(1);
    if (mode != SelectCampaign) return;
    keys::isLeague.set(false);
    keys::Date.add(1);
    keys::MonthCheck.set(0);
    submitProgress(keys::Victory.get());
}

bool recordWin(MatchMode mode) {
    if (mode == SelectPVP) recordPVPWin();
    return mode == SelectCampaign && recordCampaignWin();
}

void recordLoss(MatchMode mode) {
    if (mode == SelectCampaign) resetTrainingPrices();
}

Prize payMatchPrize(bool toSecondPlayer) {
    const int amount = keys::MatchPrice.get();
    // The amount itself decides the currency: only the value VexelPrize is paid in vexel.
    const bool inVexel = amount == VexelPrize && !toSecondPlayer;
    (inVexel ? DataManager::addVexel : DataManager::addGold)(amount);
    return {amount, inVexel};
}

} // namespace kickvolt
