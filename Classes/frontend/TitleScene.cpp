/*
 * Builds the title screen and finds the way back from whatever is open on it. The constructor lays
 * the news overlay and its badge first, then builds either the registration that follows a
 * finished campaign or the main menu. From then on popupState decides what the back key does and
 * whether the shop may open. openPopup and closePopup work as a pair, one disabling the main menu
 * and the other enabling it, so both need createUI to have run.
 */
#include "frontend/TitleScene.h"

#include "foundation/Campaign.h"
#include "foundation/CloudKeyManager.h"
#include "foundation/DataManager.h"
#include "foundation/GameSharing.h"
#include "foundation/Sounds.h"
#include "frontend/TeamRecords.h"
#include "frontend/WebviewManager.h"
#include "widgets/Backdrop.h"

#include <utility>

namespace kickvolt {

using enum TitlePopupState;

namespace {

/// The player is asked for a review once at each of these counts of wins against other players.
constexpr std::array<std::pair<int, Key<bool>>, 2> ReviewMoments{{{5, keys::isreview1}, {30, keys::isreview2}}};

} // namespace

Shared<Scene> TitleScene::createScene() {
    return std::make_shared<TitleScene>();
}

TitleScene::TitleScene() {
    WebviewManager& whatsNew = WebviewManager::get_instance();
    whatsNew.createWebview(*this);
    whatsNew.CheckReward(*this, {1108, 116}, 3);
    DataManager::get_instance().rewardContext = RewardContextTitle;
    add(makeBackdrop());

    if (isRewardWaiting(eventType)) {
        popupState = Registration;
        // Its button is not there yet, and it would cover the price of registering.
        whatsNew.showBadge(false);
        createRegist();
    } else {
        createUI();
        if (!keys::isTitleTuto.get()) startTutorial();
        offerReview();
    }
    CanShowAd();
    GameSharing::TNKAD();
}

void TitleScene::Datareset() {
    forgetCampaign();
    DataManager::setBGM(true);
    DataManager::setFX(true);
}

bool TitleScene::canOpenShop() const {
    return popupState == None || popupState == Exhibition;
}

void TitleScene::startTutorial() {
    popupState = Tutorial;
    const std::vector<std::string> frames = numberedImages("tutorial/tuto_touch%d.png", 2);
    menuLayer->add(makeSprite(frames.front()), {.at = {336, canvasMiddle() + 28}, .scale = UiScale, .z = 1})
        ->run(act::forever(act::animate(frames, 0.25f)));
}

void TitleScene::offerReview() {
    // Once isReview is set, neither count leads to a question again.
    if (keys::isReview.get()) return;
    for (const auto& [wins, asked] : ReviewMoments) {
        // The count must match exactly. A player seen here with 4 wins and next with 6 is not
        // asked for the first moment, and waits for 30.
        if (keys::PVPWin.get() != wins || asked.get()) continue;
        // Stored before the question opens, so that a return to the title with the same number of
        // wins does not ask again.
        asked.set(true);
        createReview();
    }
}

void TitleScene::UIChange() {
    // Each run books the next, which keeps the check going every half second after a single first
    // call.
    after(0.5f, [this] { UIChange(); });

    // Not while this screen is being built: its own arrival would overrule the restart.
    if (isOnStage() && std::exchange(CloudKeyManager::getInstance().isLoadEnd, false)) goTo(Screen::Logo);

    const bool hasBoards = GameSharing::IsGPGAvailable();
    for (const auto& button : boards.open) button->setVisible(hasBoards);
    for (const auto& button : boards.locked) button->setVisible(!hasBoards);
}

void TitleScene::doClose() {
    playButtonSound();
    // The shop lies over every other state, so it closes first and popupState stays as it was.
    if (closeShop()) return;

    switch (popupState) {
    case None:
        if (WebviewManager& whatsNew = WebviewManager::get_instance(); whatsNew.webOpen()) {
            whatsNew.CloseWebview();
        } else {
            createExit();
        }
        break;
    case Retirement:
    case Exit: closePopup(*popupLayer); break;
    case Reward:
        closePopup(*popupLayer);
        topBar->refresh();
        break;
    case Options: closePopup(*optionLayer); break;
    case Review: closePopup(*topLayer); break;
    case Exhibition: closeEx(); break;
    // Goes back one level only. closePopup would enable the main menu beneath the exhibition menu.
    case Poster:
        topLayer->removeChildren();
        popupState = Exhibition;
        exMenu->setEnabled(true);
        break;
    // No main menu exists in this state, so closePopup cannot serve here. createUI has to come
    // before the calls that show the main screen and its result.
    case Registration:
        menuLayer->removeChildren();
        createUI();
        showMainScreen(true);
        createResult();
        break;
    case Tutorial: break;
    }
}

void TitleScene::openPopup(TitlePopupState state) {
    popupState = state;
    mainMenu->setEnabled(false);
}

void TitleScene::closePopup(Node& layer) {
    layer.removeChildren();
    popupState = None;
    mainMenu->setEnabled(true);
}

} // namespace kickvolt
