/*
 * Lists the deals that a trial can strike, and gives the means to set them up and to see their
 * outcome. `prepareDeals` comes first, then the deal's own `prepare`, and then `make`, which goes
 * through the game's screens. The ledger is compared before and after: the kill trial's rehearsal
 * demands exactly one change from `make`, apart from those during a goal's celebration. Whatever
 * else a deal needs stored therefore belongs in its preparation.
 */
#include "stress/Deals.h"

#include "campaign/Season.h"
#include "desktop/LocalRecords.h"
#include "foundation/GameData.h"
#include "foundation/Keys.h"
#include "frontend/LogoScene.h"
#include "frontend/TeamRecords.h"
#include "match/GameScene.h"
#include "stress/Patience.h"
#include "stress/Progress.h"
#include "stress/Sitting.h"

#include <tuple>

namespace kickvolt {
namespace {

void nothingMore(Driver& /*driver*/) {}

void buyGold(Driver& driver) {
    perform(driver,
            format("open TitleScene \n click ui/goldplus.png \n click ui/b_buy.png %d \n wait 40", driver.roll(3)));
}

void buyVexel(Driver& driver) {
    perform(driver, format("open TitleScene \n click ui/vexelplus.png \n click ui/b_buy.png %d", driver.roll(3)));
    perform(driver, "answer OK \n wait 40");
}

void buyTeam(Driver& driver) {
    perform(driver, "open SelectScene \n click ui/b_arrow2.png");
    // The picture is number 1 or 2, as the roll gives 0 or 1.
    perform(driver, format("click free/fb_teamselect2_%d.png 0 \n wait 40", 1 + driver.roll(2)));
}

void train(Driver& driver) {
    const char* button = oneIn(driver, 2) ? "ui/b_training.png" : "ui/b_sptraining.png";
    perform(driver, format("open ManagerScene \n click %s %d", button, driver.roll(3)));
    perform(driver, "click ui/pb_ok.png \n wait 250 \n back");
}

void editKit(Driver& driver) {
    perform(driver, "open ManagerScene \n click ui/b_colorsetting.png \n click ui/b_stripes_off.png");
    perform(driver, "click ui/pb_ok.png \n wait 40 \n back");
}

// Closing the campaign changes the ledger too, so it is done in advance. The deal itself is then
// only the registering of the team.
void endCampaign(Driver& driver) {
    keys::POW.add(100);
    std::ignore = closeCampaign(oneIn(driver, 2) ? EventEnding : EventRetire);
}

void registerTeam(Driver& driver) {
    perform(driver, "open TitleScene \n click ui/pb_reok.png \n wait 40 \n click ui/pb_ok.png");
}

void enterRound(Driver& driver) {
    storeLeague(driver, 1 + driver.roll(LeagueCount - 1), 0);
}

void enterFinal(Driver& driver) {
    // The last league's final goes on to end the campaign, which is a deal of its own.
    const int league = driver.roll(LeagueCount - 1);
    keys::UnlockLeague.set(league);
    // One win short of what the league needs, so the next match won is the final.
    storeLeague(driver, league, g_WinData[league].winsNeeded - 1);
}

void enterPVP(Driver& /*driver*/) {
    keys::SelectType.set(SelectPVP);
}

void winMatch(Driver& driver) {
    perform(driver, "open FormationScene \n wait 120 \n click ui/b_next.png");
    // A lead of this size leaves the autoplay little chance of losing the match.
    runningMatch().home().score = 20;
    playInAHurry(driver);
    leaveScreen(driver);
    // Five seconds for whatever follows the match to settle, since the deal counts as made when
    // this returns.
    driver.wait(5 * FramesPerSecond);
}

// The kill trial goes through these by its round number modulo their count, so moving or adding an
// entry changes which deal a seed meets.
constexpr std::array<Deal, 9> Deals{{
    {"buying gold", nothingMore, buyGold},
    {"buying Vexel", nothingMore, buyVexel},
    {"buying a team", nothingMore, buyTeam},
    {"training", nothingMore, train},
    {"editing the kit", nothingMore, editKit},
    {"ending a campaign", endCampaign, registerTeam},
    {"winning a round", enterRound, winMatch},
    {"winning a final", enterFinal, winMatch},
    {"winning against a rival", enterPVP, winMatch},
}};

} // namespace

std::span<const Deal> everyDeal() {
    return Deals;
}

// The old campaign is closed before a new one starts, and the money is added last, on top of what
// is already there.
void prepareDeals(Driver& driver) {
    LogoScene::prepareFirstRun();
    std::ignore = closeCampaign(EventRetire);
    keys::EventType.set(EventRestart);
    startCampaignWith(driver.roll(TeamsPerTier), randomShownHair());
    registerCampaignTeam();
    // Only the first tier is unlocked, which leaves teams to buy.
    for (int team = 0; team < TeamCount; ++team) keys::TeamUnlock(team).set(team < TeamsPerTier ? 1 : 0);
    for (const Key<bool>& done : {keys::isTitleTuto, keys::isTuto, keys::isReview}) done.set(true);
    // Both are in the ledger, so they start from a known value for an edit of the kit to show
    // against.
    for (const Key<int>& stripes : {keys::Stripe1, keys::Stripe2}) stripes.set(0);
    keys::SelectType.set(SelectCampaign);
    keys::Gold.add(100'000);
    keys::Vexel.add(1'000);
}

// A change to a key that is not listed here goes unnoticed by whoever compares ledgers.
Store::Values ledger() {
    Store::Values values;
    for (const Key<int>& key : {keys::Gold, keys::Vexel, keys::POW, keys::SPEED, keys::STEMINA, keys::BuyCount,
                                keys::BuyCount2, keys::Stripe1, keys::Stripe2, keys::PlayerIndex, keys::PVPPOW,
                                keys::Win, keys::PVPWin, keys::Victory, keys::UnlockLeague}) {
        values.emplace(key.name, key.get());
    }
    // Cast because a stored value can hold an int but not the enumeration.
    values.emplace(keys::EventType.name, static_cast<int>(keys::EventType.get()));
    for (int team = 0; team < TeamCount; ++team)
        values.emplace(keys::TeamUnlock(team).name, keys::TeamUnlock(team).get());
    // These names are made up for the comparison and are not keys of the store.
    for (int id = 0; id < AchievementCount; ++id) values.emplace(format("achievement %d", id), hasAchieved(id));
    return values;
}

} // namespace kickvolt
