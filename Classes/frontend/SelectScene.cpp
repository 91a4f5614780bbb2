/*
 * Shows the teams as a strip of cards and turns a tap on one into stored data for a campaign or an
 * exhibition. The strip is built before the arrows, because trackTier reads the scroll view as
 * soon as the tier table exists. The arrows only move the strip, and trackTier works the current
 * page out from its offset. The hair drawn for each card is kept, so that the chosen team is
 * stored with the looks that the player saw.
 */
#include "frontend/SelectScene.h"

#include "engine/Log.h"
#include "foundation/DataManager.h"
#include "foundation/GameData.h"
#include "foundation/Sounds.h"
#include "frontend/TeamRecords.h"
#include "widgets/Backdrop.h"
#include "widgets/CardStrip.h"
#include "widgets/CurrencyBar.h"
#include "widgets/Popup.h"

#include <algorithm>
#include <cmath>

namespace kickvolt {

namespace {

constexpr int PageCount = TeamCount / TeamsPerTier;
constexpr float PageWidth = TeamsPerTier * CardSpacing;

constexpr Translated OutOfReach{
    "선택할 수 없는 티어의 팀입니다.\n\n캠페인 모드에서 선택한 팀의 기본티어\n이하의 팀만 선택할 수 있습니다.",
    "選べないティアのチームです。\n\nキャンペーンモードから選んだ\nチームのベースティア\n以下のチームだけ選べるのができ"
    "ます。",
    "You can choose only teams \nwith the selected tier \nin the campaign mode and lower."};
// Only the English text differs from OutOfReach, in where its lines break.
constexpr Translated OutOfReachForTwo{
    OutOfReach.korean, OutOfReach.japanese,
    "You can choose only teams \nwith the selected tier in the campaign mode and lower."};

bool isOwned(int team) {
    return DataManager::getTeamUnlock(team) == 1;
}

/// "Select", or the team's price. Teams of one tier that cost the same share a picture.
ButtonFace buttonFaceOf(int team) {
    ButtonFace face = localFaceOf("free/fb_teamselect1_1", Lock::Pictured);
    if (isOwned(team)) return face;

    constexpr int TeamsPerPrice = 3;
    const int tier = g_TeamData[team].tier;
    // Tier 1 uses picture 2 for all its priced teams. In the other tiers the place within the tier
    // decides: places 0 to 2 give picture 1, places 3 to 5 give picture 2, and so on.
    const int price = tier == 1 ? 2 : team % TeamsPerTier / TeamsPerPrice + 1;
    const ButtonFace priced = faceOf(format("free/fb_teamselect%d_%d", tier, price));
    // The disabled face is borrowed from the select button, so a locked team looks the same
    // whatever it costs.
    return {priced.normal, priced.pressed, face.disabled};
}

} // namespace

Shared<Scene> SelectScene::createScene() {
    return std::make_shared<SelectScene>();
}

SelectScene::SelectScene() {
    LoadData();
    add(makeBackdrop());
    createScroll();
    createUI();
}

void SelectScene::LoadData() {
    // Has to run before the cards are made, since their buttons ask isOwned for their picture and
    // for whether they are enabled.
    for (int team = 0; team < FreeTeams; ++team) DataManager::setTeamUnlock(team, 1);
}

void SelectScene::createScroll() {
    scrollView = addStrip(*this, cardLayer, {cardLeft(TeamCount), canvasMiddle() + 208});
    scrollView->setScrollCallback([this] { trackTier(); });
}

void SelectScene::createUI() {
    if (selectType == SelectCampaign) uiLayer->add(makeCurrencyBar(*this, BarStyle::FrontEnd));
    uiLayer->add(makeTitle("ui/tittle_teamselect.png"), 1);
    if (selectType == Select1PVs2P) {
        uiLayer->add(localSprite("ui/tittle_1pselect.png"), onCanvas({416, canvasTop() - 64}, 1));
    }
    createTierArrows();

    teamMenu = addCardMenu(*cardLayer);
    for (int team = 0; team < TeamCount; ++team) createScrollUI(team);
}

void SelectScene::createTierArrows() {
    tierTable = uiLayer->add(std::make_shared<ArrowTable>(), onCanvas({504, canvasMiddle() + 208}, 1));
    arrowMenu = tierTable->addArrows([this](int step) { changeTier(step); });
    // Called once by hand, so that the table has its text before the first scroll.
    trackTier();
}

void SelectScene::createScrollUI(int team) {
    const float left = cardLeft(team);
    previewHair[team] = randomShownHair();
    cardLayer->add(makeTeamCard(builtInPortrait(team, previewHair[team]), {.statsBottom = 25}),
                   onCanvas({left, canvasMiddle() - 232}));

    const auto button = teamMenu->add(makeButton(buttonFaceOf(team), [this, team] { selectTeam(team); }),
                                      onCanvas({left + 24, canvasMiddle() - 344}));
    // Only the exhibition against the computer locks the teams that are not owned. In the campaign
    // their buttons stay enabled, because the tap is what buys them.
    button->setEnabled(selectType != Select1PVsCPU || isOwned(team));
}

void SelectScene::changeTier(int step) {
    // Pages count from 1 but offsets from 0, hence the - 1. Page 3 lies at -2 * PageWidth, as the
    // strip moves left to show later teams.
    scrollView->setOffset({-PageWidth * stepAround(tierPage - 1, step, PageCount), 0});
}

void SelectScene::trackTier() {
    const Vec2 offset = scrollView->offset();
    logDebug("%f %f", offset.x, offset.y);
    // The cast cuts off the fraction, so 0.9 of a page still reads Tier 1 and a full page reads
    // Tier 2. The upper limit holds when the strip is pulled past its end.
    tierPage = std::min(static_cast<int>(std::abs(offset.x) / PageWidth + 1), PageCount);
    tierTable->show(format("Tier %d", tierPage));
}

void SelectScene::onBackKey() {
    if (closeShop()) return;
    // A new player has to choose, but a trained team must not be forced out by a stray tap.
    if (keys::PVPCheck.get()) goTo(Screen::Title);
}

bool SelectScene::CheckPrice(int team) {
    if (isOwned(team)) return true;
    const int price = g_TeamData[team].price;
    const bool paid = isPricedInGold(team) ? DataManager::spendGold(price) : DataManager::spendVexel(price);
    // Unlocked only after the payment has gone through, so a refused one never gives the team
    // away.
    if (paid) DataManager::setTeamUnlock(team, 1);
    return paid;
}

void SelectScene::selectTeam(int team) {
    // teamChosen shuts out a second tap while the scene changes. The test stands before
    // CheckPrice, so an ignored tap costs nothing.
    if (teamChosen || noticeOpen || (selectType != SelectCampaign && selectType != Select1PVsCPU)) return;
    if (selectType == SelectCampaign && !CheckPrice(team)) {
        playRefusalSound();
        return;
    }
    teamChosen = true;
    playButtonSound();

    if (selectType == SelectCampaign) {
        startCampaignWith(team, previewHair[team]);
        // Has to follow startCampaignWith, since it copies the campaign keys that were written
        // there.
        registerCampaignTeam();
        goTo(Screen::Title);
    } else {
        storeExhibitionSide(1, team, previewHair[team]);
        // The limit is the page on show, not the tier of the chosen team, so scrolling on before
        // choosing widens the draw. The opponent keeps the hair of its own card.
        const int opponent = drawOpponent(team, tierPage);
        storeExhibitionSide(2, opponent, previewHair[opponent]);
        goTo(Screen::Formation);
    }
}

void SelectScene::noSelect() {
    const bool forTwo = selectType == Select1PVs2P;
    if (noticeOpen || !(forTwo || (selectType == Select1PVsCPU && !teamChosen))) return;
    showNotice(true);
    const auto table = addPopupFrame(*popupLayer);
    addOkButton(*table, [this] { ClosePop(); });
    addPopupLine(*table, (forTwo ? OutOfReachForTwo : OutOfReach).text(), 113, 21);
}

void SelectScene::ClosePop() {
    showNotice(false);
    popupLayer->removeChildren();
}

// Holds the strip and the arrows still while the notice is open. The team buttons are not disabled
// here; selectTeam turns their taps away by noticeOpen.
void SelectScene::showNotice(bool isOpen) {
    noticeOpen = isOpen;
    scrollView->setTouchEnabled(!isOpen);
    arrowMenu->setEnabled(!isOpen);
}

} // namespace kickvolt
