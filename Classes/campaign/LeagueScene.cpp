/*
 * Shows a card for each league and starts the one that is chosen. The constructor builds the card
 * strip first, then the fixed bar, title and back button, and fills the strip through
 * `createScrollUI`. A tap reaches `setLeague`, which resets the stored progress, draws the
 * opposition and moves on. The result on a card comes from the keys by way of `resultText` and
 * `stageReached`.
 */
#include "campaign/LeagueScene.h"

#include "campaign/Draw.h"
#include "foundation/GameData.h"
#include "foundation/Keys.h"
#include "foundation/Navigation.h"
#include "foundation/Sounds.h"
#include "widgets/Backdrop.h"
#include "widgets/CardStrip.h"
#include "widgets/CurrencyBar.h"

namespace kickvolt {

namespace {

constexpr Size StripSize{2800, 1200};

std::string resultText(int league) {
    // Leagues below `UnlockLeague` are won; the one equal to it is open but not yet won.
    if (league < keys::UnlockLeague.get()) return "1st";
    // The stored wins are those of the league that was played last.
    return stageReached(league, league == keys::selectLeague.get() ? keys::Victory.get() : 0);
}

} // namespace

std::string stageReached(int league, int wins) {
    if (wins == 0 || league == SingleMatchLeague) return "-";

    // With 3 wins needed, one win leaves 2 rounds and gives "4", and two wins give "2nd". Stored
    // wins that already suffice are caught before the shift, which must not get a negative count.
    const int roundsLeft = g_WinData[league].winsNeeded - wins;
    if (roundsLeft <= 0) return "";
    return roundsLeft == 1 ? "2nd" : format("%d", 1 << roundsLeft);
}

Shared<Scene> LeagueScene::createScene() {
    return std::make_shared<LeagueScene>();
}

LeagueScene::LeagueScene() {
    add(makeBackdrop());
    // Has to precede `createUI`, which adds the cards to `scrollMenu`.
    createScroll();
    createUI();
}

void LeagueScene::createScroll() {
    const auto scrollContainer = makeLayer();
    addStrip(*this, scrollContainer, StripSize);
    scrollMenu = addCardMenu(*scrollContainer);
}

void LeagueScene::createUI() {
    uiLayer->add(makeCurrencyBar(*this, BarStyle::Campaign));
    uiLayer->add(makeTitle("ui/tittle_selectleague.png"), 1);
    uiLayer->add(makeMenu({backButton(doBack)}), 1);
    for (int league = 0; league < LeagueCount; ++league) createScrollUI(league);
}

void LeagueScene::createScrollUI(int league) {
    const Placement where = onCanvas({cardLeft(league), canvasMiddle() - 224});
    // Leagues count from 0 but their pictures from 1, so league 0 shows `b_league1`.
    const auto card = scrollMenu->add(localButton(
        format("ui/b_league%d", league + 1), where, [this, league] { setLeague(league); }, Lock::Pictured));

    const bool isOpen = league <= keys::UnlockLeague.get();
    card->setEnabled(isOpen);
    if (isOpen) card->add(makeAmount(resultText(league)), {.at = {68, 16}, .anchor = Anchor::Bottom, .scale = 2});
}

void LeagueScene::setLeague(int league) {
    if (leagueChosen) return;
    leagueChosen = true;
    playButtonSound();

    // Stored along with the draw, because `storeBracket` saves the slots without their league. The
    // wins go back to 0 so that the new bracket starts in its first round.
    keys::selectLeague.set(league);
    keys::isLeague.set(true);
    keys::Victory.set(0);
    // A single match has its opponent at once and goes straight to the formation; any other league
    // gets a bracket first.
    if (league == SingleMatchLeague) {
        storeOpponent(drawSingleOpponent(keys::PlayerIndex.get()));
        goTo(Screen::Formation);
    } else {
        setEnemy(league);
        goTo(Screen::Match);
    }
}

void LeagueScene::doBack() {
    // With the shop open, the first press closes only that and stays on this screen.
    if (closeShop()) return;
    playButtonSound();
    goTo(Screen::Manager);
}

} // namespace kickvolt
