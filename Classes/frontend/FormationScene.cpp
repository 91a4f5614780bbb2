/*
 * Shows both teams before a match and lets the formations be changed. The constructor loads the
 * teams and formations for the chosen mode, then builds the cards, arrows and pitch from them. In
 * the local modes the pitch is drawn at once, and each arrow tap changes an index, redraws and
 * saves. Against another player the start button stays off while a tick drives PVPManager, until
 * the opponent's card and formation can be filled in.
 */
#include "frontend/FormationScene.h"

#include "foundation/GameData.h"
#include "foundation/PVPManager.h"
#include "foundation/Sounds.h"
#include "frontend/MatchPrize.h"
#include "widgets/Backdrop.h"

namespace kickvolt {

namespace {

constexpr float HomeColumn = 28;
constexpr float AwayColumn = 980;
constexpr Size MiniPitch{358, 210};

Placement cardIn(float column) {
    return onCanvas({column, canvasMiddle() - 216});
}

Placement arrowsIn(float column) {
    return onCanvas({column, canvasMiddle() + 216});
}

void addDots(Node& table, int formation, std::string_view image, bool mirrored) {
    for (const Vec2 spot : g_FormationData[formation]) {
        // Mirroring turns the away side to face the home side. A spot at the pitch's full width
        // lands at x = 358 on the small pitch, or at 0 when mirrored.
        const float x = mirrored ? PitchSize.width - spot.x : spot.x;
        table.add(makeSprite(image),
                  {.at = {x * MiniPitch.width / PitchSize.width, spot.y * MiniPitch.height / PitchSize.height}});
    }
}

TeamName standingOf(const s_PVPData& player) {
    // Rank and wins take the club's line, and the player's name takes the nickname's.
    return {format("Rank:%d Win:%d", player.rank, player.win), player.name};
}

} // namespace

Shared<Scene> FormationScene::createScene() {
    return std::make_shared<FormationScene>();
}

FormationScene::FormationScene() {
    // Must come before createUI, which builds the home card from the loaded team.
    LoadData();
    add(makeBackdrop());
    createUI();
    if (selectType == SelectPVP) {
        startButton->setEnabled(false);
        // Only the names are shown for now, since the opponent's formation is not known and dots
        // would be misleading.
        showFormationNames();
        schedule(&FormationScene::CheckPVPTick);
    } else {
        FormationPosition();
    }
}

void FormationScene::LoadData() {
    loadTeams();
    if (selectType == SelectCampaign) {
        homeFormation = keys::FormationType.get();
        awayFormation = keys::EnemyFormation.get();
        // A campaign offers a number of formations that depends on the tier; the other modes keep
        // the full count.
        formationCount = formationsOnOffer(keys::Tier.get());
    } else if (selectType == SelectPVP) {
        // Also puts the exchange back to idle, so the first tick cannot take an earlier opponent
        // for the new one.
        PVPManager::getInstance().SaveMyData();
        homeFormation = keys::PVPFormationType.get();
        // Left blank until ChangeEnemyUI can show the rank that comes with the exchange.
        home.name = {};
    } else {
        homeFormation = keys::Formation1p.get();
        awayFormation = keys::Formation2p.get();
    }
    setMatchType(g_TeamData[awayTeamType].tier);
}

void FormationScene::createUI() {
    uiLayer->add(makeBanner(language()), standingOnCanvas({canvasSize().centre().x, canvasTop() - 96}));
    startButton = nextButton([this] { doNext(); });
    uiLayer->add(makeMenu({backButton([this] { doBack(); }), startButton}));

    homeTable = uiLayer->add(makeTeamCard(home), cardIn(HomeColumn));
    awayTable = uiLayer->add(makeAwayCard(), cardIn(AwayColumn));
    homeArrows = uiLayer->add(std::make_shared<ArrowTable>(), arrowsIn(HomeColumn));
    awayArrows = uiLayer->add(std::make_shared<ArrowTable>(), arrowsIn(AwayColumn));
    homeArrows->addArrows([this](int step) { setFormation(step); });
    // Only a second player at the same device may change the away side; otherwise the panel just
    // shows a name.
    if (selectType == Select1PVs2P) awayArrows->addArrows([this](int step) { setFormation2(step); });
    formationTable = uiLayer->add(makeSprite("ui/formationtable.png"), midCanvas(1));
}

void FormationScene::setFormation(int step) {
    playButtonSound();
    homeFormation = stepAround(homeFormation, step, formationCount);
    if (selectType == SelectPVP) awayFormation = PVPManager::getInstance().enemyData.formation;
    FormationPosition();
    SaveData();
}

void FormationScene::setFormation2(int step) {
    playButtonSound();
    awayFormation = stepAround(awayFormation, step, FormationCount);
    FormationPosition();
    SaveData();
}

void FormationScene::FormationPosition() {
    // Without this, each redraw would add its dots on top of the previous ones.
    formationTable->removeChildren();
    addDots(*formationTable, homeFormation, "ui/formation_p1.png", false);
    addDots(*formationTable, awayFormation, "ui/formation_p2.png", true);
    showFormationNames();
}

void FormationScene::showFormationNames() {
    homeArrows->show(g_FormationTypeData[homeFormation].formationName);
    awayArrows->show(g_FormationTypeData[awayFormation].formationName);
}

void FormationScene::SaveData() const {
    if (selectType == SelectCampaign) {
        keys::FormationType.set(homeFormation);
    } else if (selectType == SelectPVP) {
        // Against another player the choice goes to the exchange's own data, not to the stored
        // keys.
        PVPManager::getInstance().myData.formation = homeFormation;
    } else {
        keys::Formation1p.set(homeFormation);
        keys::Formation2p.set(awayFormation);
    }
}

void FormationScene::doNext() {
    if (leaving) return;
    playButtonSound();
    // Saves even if no arrow was tapped, so that `myData` still receives the formation loaded from
    // the keys.
    SaveData();
    leaveFor(Screen::Game);
}

void FormationScene::CheckPVPTick() {
    PVPManager& exchange = PVPManager::getInstance();
    // Tested before the step, so the opponent appears one tick after the exchange is ready. The
    // CheckState call that still follows then changes nothing.
    if (exchange.state == StateEnemyReady) {
        unschedule(&FormationScene::CheckPVPTick);
        ChangeEnemyUI();
    }
    exchange.CheckState();
}

void FormationScene::ChangeEnemyUI() {
    const PVPManager& exchange = PVPManager::getInstance();
    const s_PVPData& enemy = exchange.enemyData;
    homeTable->showName(standingOf(exchange.myData));

    away = {standingOf(enemy), enemy.stats(), {enemy.look(0), enemy.look(1), enemy.look(2)}};
    // The placeholder has to leave the layer itself; assigning the pointer alone would leave it
    // under the new card.
    awayTable->remove();
    awayTable = uiLayer->add(makeTeamCard(away, {.powerCaption = "POW"}), cardIn(AwayColumn));

    // The formation was drawn at random by LoadEnemyData, as it is not sent.
    awayFormation = enemy.formation;
    FormationPosition();
    // Only now are both sides complete, so a match can start.
    startButton->setEnabled(true);
}

} // namespace kickvolt
