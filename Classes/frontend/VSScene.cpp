/*
 * Shows the two teams before a match and leads on to the game or the formation screen. The
 * constructor loads the teams first, because the cards that createUI makes are drawn from home and
 * away. Two of the three buttons are disabled for SelectPVP, which leaves only the way back.
 */
#include "frontend/VSScene.h"

#include "engine/Log.h"
#include "foundation/GameData.h"
#include "foundation/Sounds.h"
#include "widgets/Backdrop.h"
#include "widgets/Layout.h"

namespace kickvolt {

namespace {

TeamName englishName(int team) {
    const TeamNameData& row = g_TeamNameData[team];
    return {std::string(row.clubName.english), std::string(row.nickname.english)};
}

void logSkins(const ShownLooks& looks) {
    for (const Look& look : looks) {
        // The counter starts again at 1 for each look, so every look logs its red, green and blue
        // as 1, 2 and 3.
        for (int number = 1; const double channel : {look.skin.r, look.skin.g, look.skin.b}) {
            logDebug("1pSkin %d : %f", number++, channel);
        }
    }
}

} // namespace

Shared<Scene> VSScene::createScene() {
    return std::make_shared<VSScene>();
}

VSScene::VSScene() {
    LoadData();
    createBG();
    createUI();
}

void VSScene::LoadData() {
    loadTeams();
    setMatchType(0);
    away.name = englishName(awayTeamType);
    // The away name is put into English for every kind of match, the home name for these two
    // alone. In the others it stays as loadTeams left it.
    if (selectType == Select1PVs2P || selectType == Select1PVsCPU) {
        home.name = englishName(homeTeamType);
        logSkins(home.looks);
    }
}

void VSScene::createBG() {
    add(makeBackdrop())->add(makeSprite("ui/vs.png"), onPanel({256, canvasMiddle() - 32}, 3));
}

void VSScene::createUI() {
    const auto back = plainButton("ui/b_back", onPanel({40, 8}), [this] { doBack(); });
    const auto next = plainButton(
        "ui/b_next", onPanel({440, 8}), [this] { doNext(); }, Lock::Pictured);
    const auto formation = plainButton("ui/b_formation", onPanel({240, 8}), [this] { setFormation(); });
    // This screen runs no exchange, so no opponent ever comes.
    next->setEnabled(selectType != SelectPVP);
    formation->setEnabled(selectType != SelectPVP);
    add(makeMenu({back, next, formation}));

    add(makeBanner(Language::English), standingAt({320, canvasTop() - 48}));
    add(makeTeamCard(home), onPanel({64, canvasMiddle() - 100}));
    add(makeAwayCard(), onPanel({440, canvasMiddle() - 100}));
}

void VSScene::doNext() {
    // A second tap while the screen is already leaving makes no sound and asks for no second
    // change of screen.
    if (leaving) return;
    playButtonSound();
    leaveFor(Screen::Game);
}

void VSScene::setFormation() {
    leaveFor(Screen::Formation);
}

} // namespace kickvolt
