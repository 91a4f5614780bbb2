/*
 * Builds the main screen of the title and the exhibition menu that takes its place, and sends the
 * player on to the next screen. popupState decides whether a tap counts: goEx, doGameCenter and
 * doMoreGames act only while it is None, and goCamp also during the tutorial. The chosen mode has
 * to be in keys::SelectType before goTo, since the selection and formation screens read it when
 * they are constructed.
 */
#include "foundation/GameSharing.h"
#include "foundation/Sounds.h"
#include "frontend/TitleScene.h"
#include "frontend/WebviewManager.h"
#include "widgets/Layout.h"
#include "widgets/TeamCard.h"

namespace kickvolt {

using enum TitlePopupState;

void TitleScene::createUI() {
    topBar = menuLayer->add(makeCurrencyBar(*this, BarStyle::FrontEnd));
    createMainMenu();
    createAdButton();
    createPvpCard();
    UIChange();
}

void TitleScene::createMainMenu() {
    const float row = canvasMiddle() - 100;
    const auto exhibition = localButton("free/fb_exhibition", onCanvas({808, row}), [this] { goEx(); });
    // Stays disabled until goCamp has set isTitleTuto, so a new player has to enter the campaign
    // first. The key is read only when the menu is built.
    exhibition->setEnabled(keys::isTitleTuto.get());
    mainMenu = menuLayer->add(makeMenu({
        localButton("free/fb_team", onCanvas({32, row}), [this] { goCamp(); }),
        exhibition,
        plainButton("ui/b_options", onCanvas({32, 16}), [this] { doOption(); }),
        plainButton("ui/b_moregame", onCanvas({968, 16}), [this] { doMoreGames(); }),
    }));

    // Puts two buttons on the same spot, one with the normal faces and one with the disabled
    // picture. Both call the same function, so a tap on the locked picture is still answered.
    const auto addTwins = [this](int index, std::string_view stem, float x, const Callback& open) {
        const ButtonFace face = faceOf(stem, Lock::Pictured);
        boards.open[index] = mainMenu->add(makeButton({face.normal, face.pressed}, open), onCanvas({x, 16}));
        boards.locked[index] = mainMenu->add(makeButton({face.disabled}, open), onCanvas({x, 16}));
    };
    addTwins(0, "ui/b_rank", 344, [this] { doGameCenter(true); });
    addTwins(1, "ui/b_achievement", 656, [this] { doGameCenter(false); });
}

void TitleScene::createPvpCard() {
    const bool registered = keys::PVPCheck.get();
    pvpCard = menuLayer->add(makeSprite(registered ? "free/fmteamtable.png" : "free/fmteamtable_unselect.png"),
                             onCanvas({504, canvasMiddle() - 124}));
    // Without a registered team the card keeps its unselected picture, and there is no name or
    // figure to add.
    if (!registered) return;

    const TeamPortrait team = registeredPortrait();
    fitWidth(*pvpCard->add(makeText(team.name.nickname, 17, Yellow), standingAt({68, 125})), CardTextWidth);
    addFigureRow(*pvpCard, team.looks, 22);
}

// Leaves ad.badge alone, which is no part of ad.menu. goEx therefore hides it separately, and
// closeEx leaves it to CheckAD.
void TitleScene::showMainScreen(bool isShown) {
    mainMenu->setVisible(isShown);
    pvpCard->setVisible(isShown);
    ad.menu->setVisible(isShown);
    WebviewManager::get_instance().showBadge(isShown);
}

void TitleScene::goCamp() {
    // The tutorial must let this tap through, because it is the one that sets isTitleTuto and so
    // unlocks the exhibition.
    if (popupState != None && popupState != Tutorial) return;
    keys::isTitleTuto.set(true);
    mainMenu->setEnabled(false);
    playButtonSound();
    keys::SelectType.set(SelectCampaign);
    goTo(Screen::Select);
}

void TitleScene::goEx() {
    if (popupState != None) return;
    playButtonSound();
    openPopup(Exhibition);
    showMainScreen(false);
    ad.badge->setVisible(false);
    createEx();
}

void TitleScene::createEx() {
    const auto entry = [this](std::string_view stem, float height, ExhibitionEntry kind, Lock lock) {
        // kind is captured by value, since the tap comes long after this call has returned.
        return plainButton(
            stem, onCanvas({448, canvasMiddle() + height}), [this, kind] { doEx(kind); }, lock);
    };
    const auto pvp = entry("ui/b_pvp", 128, ExhibitionEntry::PVP, Lock::Pictured);
    // A PVP match is played with the registered team, so there has to be one.
    pvp->setEnabled(keys::PVPCheck.get());

    exTitle = menuLayer->add(makeTitle("ui/tittle_exhibition.png"), 1);
    exMenu = menuLayer->add(makeMenu({
                                pvp,
                                entry("ui/b_1vc", -32, ExhibitionEntry::VersusComputer, Lock::None),
                                entry("free/fb_1v2", -192, ExhibitionEntry::TwoPlayers, Lock::None),
                                backButton([this] { doClose(); }),
                            }),
                            2);
}

void TitleScene::closeEx() {
    exTitle->remove();
    exMenu->remove();
    popupState = None;
    mainMenu->setEnabled(true);
    showMainScreen(true);
    // Comes after showMainScreen, which shows the ad menu without asking whether a video is on
    // offer. CheckAD then sets the button and the badge to match.
    CheckAD();
}

void TitleScene::doEx(ExhibitionEntry entry) {
    playButtonSound();
    // Disabled at the first tap, so that a second one cannot choose another mode during the change
    // of screen or behind the poster.
    exMenu->setEnabled(false);
    switch (entry) {
    case ExhibitionEntry::PVP:
        keys::SelectType.set(SelectPVP);
        // PVP goes straight to the formation, as its team is already registered. Against the
        // computer the player first picks a team.
        goTo(Screen::Formation);
        break;
    case ExhibitionEntry::VersusComputer:
        keys::SelectType.set(Select1PVsCPU);
        goTo(Screen::Select);
        break;
    case ExhibitionEntry::TwoPlayers: createPoster(); break;
    }
}

void TitleScene::doGameCenter(bool leaderboards) const {
    if (popupState != None) return;
    if (leaderboards) {
        GameSharing::ShowLeaderboards(CampaignBoard);
    } else {
        GameSharing::ShowAchievementsUI();
    }
}

void TitleScene::doMoreGames() const {
    if (popupState == None) WebviewManager::get_instance().openWebview();
}

} // namespace kickvolt
