// The pause popup, and the question before a campaign match is given up.

#include "engine/Log.h"
#include "foundation/DataManager.h"
#include "foundation/Sounds.h"
#include "match/Depths.h"
#include "match/GameScene.h"
#include "match/Records.h"
#include "widgets/Popup.h"

#include <utility>

namespace kickvolt {
namespace {

constexpr Translated AbandonWarning{"기권시 패배 처리 됩니다.", "棄権すれば敗北になります。",
                                    "If you abandon, you will lost the game."};
constexpr Translated AbandonQuestion{"정말 기권하시겠습니까?", "ほんとに、棄権しますか?",
                                     "Are you sure you want to abandon?"};

} // namespace

// Pressing pause again while paused closes the popup. While the abandon question is up, popupOpen
// is still true and the call ends without stacking a second popup.
void GameScene::createPause() {
    logDebug("SceneState : %d", static_cast<int>(matchState));
    // The break screen would hide the popup, and after full time there is nothing left to pause.
    if (matchState == MatchOver || matchState == MatchBreak) return;
    abandonAim();
    if (matchState == MatchPaused) return closePop();
    if (popupOpen) return;

    director().pause();
    popupOpen = true;
    // The state before the pause is kept here, and closePop puts it back, so a hold or a flight
    // goes on where it stopped.
    savedState = std::exchange(matchState, MatchPaused);
    showPausePopup();
}

void GameScene::showPausePopup() {
    const auto popup = uiLayer->add(makeLayer(), UiDepth::Popups);
    overlays.pausePopup = popup;
    addDimmer(*popup);
    const auto table = popup->add(makeSprite("ui/intable.png"), midCanvas());
    table->add(localSprite("ui/text_pause.png"), standingAt({160, 176}));

    // Both variants of the lower button share this spot. Abandoning a campaign match asks first,
    // whereas quitting any other match takes effect at once.
    const Placement lower = onPanel({80, 26});
    table->add(makeMenu({localButton("ui/b_resume", onPanel({80, 92}), [this] { closePop(); }),
                         selectType == SelectCampaign ? localButton("ui/b_abandon", lower, [this] { createAban(); })
                                                      : localButton("ui/b_quit", lower, [this] { doAban(); })}));
}

// Goes back one level at a time. From the abandon question it returns to the pause popup, with the
// director still paused and popupOpen still set; from the pause popup it returns to the match.
void GameScene::closePop() {
    if (matchState == MatchPaused) {
        director().resume();
        popupOpen = false;
        matchState = savedState;
        removeIfAlive(overlays.pausePopup);
        // A trip to the background while the popup was up found the match paused already.
        DataManager::setHome(0);
    } else if (matchState == MatchAbandon) {
        matchState = MatchPaused;
        removeIfAlive(overlays.abandonPopup);
    }
}

void GameScene::createAban() {
    // A second tap finds MatchAbandon here and cannot open the question twice.
    if (matchState != MatchPaused) return;
    matchState = MatchAbandon;

    const auto popup = uiLayer->add(makeLayer(), UiDepth::Popups);
    overlays.abandonPopup = popup;
    const auto table = addPopupFrame(*popup);
    addCancelAndOk(
        *table, [this] { closePop(); }, [this] { doAban(); });
    addPopupLine(*table, AbandonWarning.text(), 123);
    addPopupLine(*table, AbandonQuestion.text(), 100);
}

// No defeat is counted here, because recordKickoff has already booked it for campaign and PVP
// matches. recordLoss only resets the training prices after a campaign match.
void GameScene::doAban() {
    matchState = MatchIdle;
    recordLoss(selectType);
    if (selectType == SelectCampaign) keys::LeagueResult.set(ResultLose);
    leaveWithMenuMusic(selectType == SelectCampaign ? Screen::GameAfter : Screen::Title);
}

void GameScene::leaveWithMenuMusic(Screen next) {
    // createPause paused the director, and doAban leaves without passing through closePop, so it
    // has to be resumed here.
    director().resume();
    playMusic(MenuMusic);
    playButtonSound();
    goTo(next);
}

} // namespace kickvolt
