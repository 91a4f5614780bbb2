/*
 * Moves the hub through the season: it shows the month, may ask for a review, ends a finished
 * campaign and picks the screen to go to next. The player's ways out go through `beginLeaving`,
 * which accepts only an idle hub and saves before the change. An ended campaign goes through
 * `ChangeScene` instead.
 */
#include "campaign/Bracket.h"
#include "campaign/ManagerScene.h"
#include "campaign/Season.h"
#include "figures/TextureLoading.h"
#include "foundation/GameData.h"
#include "foundation/Sounds.h"
#include "widgets/InAppManager.h"
#include "widgets/Popup.h"

#include <algorithm>

namespace kickvolt {

namespace {

void addMonthBanner(Node& layer, int month) {
    const auto bar = layer.add(makeSprite("month/monthbar.png"), midCanvas(10));
    bar->setScale({0, 4});
    bar->run(act::sequence({act::scaleTo(0.25f, UiScale), act::delay(0.5f), act::fadeOut(0.25f), act::removeSelf()}));

    // Months count from 0 and the images from 1, so month 3 shows "month4.png". The name waits
    // 0.25 seconds for the bar to open and goes as the bar starts to fade.
    const auto name = layer.add(localSprite(format("month/month%d.png", month + 1)), midCanvas(11));
    name->setOpacity(Transparent);
    name->run(act::sequence({act::delay(0.25f), act::fadeIn(0.01f), act::delay(0.5f), act::removeSelf()}));
}

/// The player is asked while pleased: just after a title, some way into the campaign.
bool isReviewDue() {
    constexpr int FirstLeagueAsked = 3;
    constexpr int LastLeagueAsked = 4;
    const int unlockLeague = keys::UnlockLeague.get();
    const bool isFarEnough = unlockLeague >= FirstLeagueAsked && unlockLeague <= LastLeagueAsked;
    return keys::LeagueResult.get() == ResultWin && isFarEnough && !keys::isReview.get();
}

/// Where the season goes on. If that is a match, its opponent is stored.
Screen prepareNextScreen() {
    if (!keys::isLeague.get()) return Screen::League;
    if (keys::selectLeague.get() == SingleMatchLeague) return Screen::Formation;

    const auto bracket = resumeBracket();
    if (!bracket) return Screen::League;

    // A second stage that is only a final has no bracket to show.
    const int wins = keys::Victory.get();
    // If the group stage had three rounds and the league needed four wins, a team with three wins
    // would have just the final left.
    const bool loneFinal = wins == GroupRounds && wins == g_WinData[bracket->league].winsNeeded - 1;
    const auto opponent = bracket->nextOpponent(wins);
    // With no opponent to store, the match screen is still chosen, and it sends the player on to
    // league selection itself.
    if (!loneFinal || !opponent) return Screen::Match;

    storeOpponent(*opponent);
    return Screen::Formation;
}

} // namespace

void ManagerScene::MonEffect() {
    // The date can reach `MonthCount` once the year is over, so it is held to the last month that
    // has a banner.
    const int month = std::min(keys::Date.get(), MonthCount - 1);
    if (month == 0) return;

    addMonthBanner(*hubLayer, month);
    // The banner takes 0.25, 0.5 and 0.25 seconds, so the wait for a review begins as it ends.
    if (isReviewDue()) after(1, [this] { schedule(&ManagerScene::awaitReview); });
}

void ManagerScene::awaitReview() {
    // Runs again until the hub is idle and `popClosed` agrees, then unschedules itself so that the
    // popup is made once.
    if (screenState != HubIdle || !InAppManager::getInstance().popClosed()) return;

    unschedule(&ManagerScene::awaitReview);
    createReview();
}

void ManagerScene::createReview() {
    setState(HubReview);
    addReviewPopup(*reviewLayer, [this] { doCancel(); });
}

void ManagerScene::CheckScene() {
    if (const auto end = storedCampaignEnd()) ChangeScene(*end);
}

void ManagerScene::ChangeScene(CampaignEvent end) {
    // Shuts the handlers before the season is reset, so no button acts on a closed campaign.
    setState(HubLeaving);
    goTo(closeCampaign(end));
}

bool ManagerScene::beginLeaving() {
    if (screenState != HubIdle) return false;

    setState(HubLeaving);
    playButtonSound();
    SaveData();
    return true;
}

void ManagerScene::doStart() {
    if (!beginLeaving()) return;

    TextureLoading::releaseinstance();
    goTo(prepareNextScreen());
}

void ManagerScene::doMain() {
    if (beginLeaving()) goTo(Screen::Title);
}

void ManagerScene::doRetire() {
    playButtonSound();
    ChangeScene(EventRetire);
}

} // namespace kickvolt
