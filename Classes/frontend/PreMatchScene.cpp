/*
 * Reads the two teams of the coming match from the store, settles its stakes, and builds the
 * banner and the opponent's card from the result. The mode is read when the scene is constructed
 * and stays fixed after that. loadTeams has to run before makeAwayCard, which draws the away
 * portrait, and setMatchType before makeBanner, which names the stage in the campaign.
 */
#include "frontend/PreMatchScene.h"

#include "foundation/DataManager.h"
#include "foundation/GameData.h"
#include "foundation/Sounds.h"
#include "frontend/MatchPrize.h"
#include "widgets/Layout.h"

#include <utility>

namespace kickvolt {

namespace {

std::string_view bannerOf(MatchMode mode) {
    switch (mode) {
    case Select1PVs2P: return "ui/tittle_1pvs2p.png";
    // A mode that this version does not know plays as an exhibition, against the computer.
    case Select1PVsCPU:
    case SelectUnknown: return "ui/tittle_1pvscpu.png";
    case SelectPVP: return "ui/tittle_pvp.png";
    case SelectCampaign: break;
    }
    // The campaign breaks out of the switch to reach this return, which also covers a value
    // outside the enum.
    return "ui/tittle_vs.png";
}

ShownHair exhibitionHair(int side) {
    return {DataManager::getExHair(side, 0), DataManager::getExHair(side, 1), DataManager::getExHair(side, 2)};
}

/// Stored, so that the figures on the card are the ones that take the pitch.
ShownHair drawCampaignOpponentsHair() {
    const ShownHair hair = randomShownHair();
    for (int number = 1; const Hair& head : hair) writeHair(head, keys::Hair2, number++);
    return hair;
}

} // namespace

void PreMatchScene::loadTeams() {
    switch (selectType) {
    case SelectCampaign:
        awayTeamType = keys::EnemyType.get();
        home = campaignPortrait();
        // Drawing the hair also writes it to the store, so calling loadTeams again would give the
        // opponent a new look.
        away = builtInPortrait(awayTeamType, drawCampaignOpponentsHair());
        break;
    // As the match does, a mode that this version does not know shows the teams of an exhibition.
    case Select1PVs2P:
    case Select1PVsCPU:
    case SelectUnknown:
        homeTeamType = keys::Type1p.get();
        awayTeamType = keys::Type2p.get();
        home = builtInPortrait(homeTeamType, exhibitionHair(1));
        away = builtInPortrait(awayTeamType, exhibitionHair(2));
        break;
    case SelectPVP: home = registeredPortrait(); break;
    }
}

void PreMatchScene::setMatchType(int opponentTier) {
    if (selectType != SelectCampaign) {
        // The draw is made here once and stored. Another call could change the prize of a
        // SelectPVP match.
        keys::MatchPrice.set(drawExhibitionPrize(selectType));
        return;
    }
    const int league = keys::selectLeague.get();
    stage = knockoutStage(league, keys::Victory.get());
    keys::MatchPrice.set(stagePrize(league, stage, opponentTier));
}

Shared<Sprite> PreMatchScene::makeBanner(Language stageLanguage) const {
    auto banner = makeSprite(bannerOf(selectType));
    if (selectType == SelectCampaign) {
        const Translated& name = g_MatchData[stage];
        banner->add(stageLanguage == Language::Korean ? makeText(name.korean, 20, Black)
                                                      : makeHeading(name.english, Black),
                    standingAt({192, 20}));
    }
    return banner;
}

Shared<Sprite> PreMatchScene::makeAwayCard() const {
    if (selectType != SelectPVP) return makeTeamCard(away);
    auto card = makeSprite("ui/teamtable_search.png");
    card->add(makeText("Searching...", 17), standingAt({68, 102}));
    return card;
}

void PreMatchScene::doBack() {
    if (leaving) return;
    // The test comes before the sound, so that pressing back again while the scene is leaving
    // stays silent.
    playButtonSound();
    leaveFor(selectType == SelectCampaign ? Screen::Manager : Screen::Title);
}

void PreMatchScene::leaveFor(Screen screen) {
    // The exchange sets the flag and returns its old value, so goTo runs only while that was still
    // false.
    if (!std::exchange(leaving, true)) goTo(screen);
}

} // namespace kickvolt
