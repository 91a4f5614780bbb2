/*
 * Writes random state straight into the stored keys, so that a run can begin in mid-campaign
 * without playing up to it. storeProgress sets the player's values, starts a campaign and may
 * enter a league through storeLeague; its last rolls then change that result.
 */
#include "stress/Progress.h"

#include "campaign/Draw.h"
#include "campaign/Season.h"
#include "foundation/GameData.h"
#include "foundation/Keys.h"
#include "frontend/LogoScene.h"
#include "frontend/TeamRecords.h"
#include "stress/Sitting.h"

#include <tuple>

namespace kickvolt {
namespace {

/// Below `limit`, and a third of the time just below.
int drawLate(Driver& driver, int limit) {
    // With a limit of 12, one call in three gives 11 outright and the others roll for it. The
    // limit must be at least 1, as 0 could give -1.
    return oneIn(driver, 3) ? limit - 1 : driver.roll(limit);
}

void storePlayer(Driver& driver) {
    LogoScene::prepareFirstRun();
    keys::isTitleTuto.set(true);
    keys::isTuto.set(!oneIn(driver, 4));
    keys::Gold.set(anyOf(driver, std::array{0, 5'000, 5'000'000}));
    keys::Vexel.set(anyOf(driver, std::array{0, 20, 20'000}));
    // Reviews and achievements come at some of these.
    keys::PVPWin.set(anyOf(driver, std::array{0, 4, 5, 29, 30}));
}

void storeCampaign(Driver& driver) {
    startCampaignWith(driver.roll(TeamCount), randomShownHair());
    registerCampaignTeam();
    keys::Date.set(drawLate(driver, MonthCount));
    const int openLeague = drawLate(driver, LeagueCount);
    keys::UnlockLeague.set(openLeague);
    // The wins stay below what the league needs, so it is entered but not yet won.
    if (!oneIn(driver, 3)) storeLeague(driver, openLeague, drawLate(driver, g_WinData[openLeague].winsNeeded));
}

} // namespace

void storeProgress(Driver& driver) {
    storePlayer(driver);
    storeCampaign(driver);
    // One past the last league, which drawLate cannot give. It must follow storeCampaign, which
    // would overwrite it.
    if (oneIn(driver, 8)) keys::UnlockLeague.set(LeagueCount);
    if (oneIn(driver, 8)) std::ignore = closeCampaign(oneIn(driver, 2) ? EventEnding : EventRetire);
}

void storeLeague(Driver& driver, int league, int wins) {
    keys::selectLeague.set(league);
    keys::isLeague.set(true);
    keys::Victory.set(wins);
    if (league == SingleMatchLeague) {
        storeOpponent({driver.roll(TeamCount), driver.roll(FormationCount)});
    } else {
        setEnemy(league);
    }
}

} // namespace kickvolt
