// Who plays whom, with which ball, and who strays onto the pitch.

#include "foundation/GameData.h"
#include "foundation/PVPManager.h"
#include "match/GameScene.h"

namespace kickvolt {
namespace {

// The team number indexes g_ColorData as well as the name and kit lookups, so it has to be a valid
// built-in team.
TeamSheet builtInSheet(int team, int formation) {
    return {builtInName(team).nickname, formation, builtInKit(team), g_ColorData[team].skinB};
}

// A mode that this version does not know plays the teams of an exhibition.

TeamSheet homeSheet(MatchMode mode) {
    const s_PVPData& record = PVPManager::getInstance().myData;
    switch (mode) {
    // A campaign side is the player's own: its name and kit come from the campaign, its formation
    // from FormationType, and the last field stays empty, where a built-in team carries skinB.
    case SelectCampaign: return {campaignName().nickname, keys::FormationType.get(), campaignKit(), std::nullopt};
    case SelectPVP: return {record.name, record.formation, record.kit(), std::nullopt};
    case Select1PVs2P:
    case Select1PVsCPU:
    case SelectUnknown: break;
    }
    return builtInSheet(keys::Type1p.get(), keys::Formation1p.get());
}

TeamSheet awaySheet(MatchMode mode) {
    const s_PVPData& record = PVPManager::getInstance().enemyData;
    switch (mode) {
    case SelectCampaign: return builtInSheet(keys::EnemyType.get(), keys::EnemyFormation.get());
    case SelectPVP: return {record.name, record.formation, record.kit(), static_cast<float>(record.skin)};
    case Select1PVs2P:
    case Select1PVsCPU:
    case SelectUnknown: break;
    }
    return builtInSheet(keys::Type2p.get(), keys::Formation2p.get());
}

// Outside a campaign there is no league, and the draws for ball and intruders receive an empty
// value instead of a league number.
std::optional<int> leagueOf(MatchMode mode) {
    return mode == SelectCampaign ? std::optional(keys::selectLeague.get()) : std::nullopt;
}

} // namespace

// selectType has to be set before this runs, because both sheets and both draws depend on it.
// baseSpot later reads the formation from these sheets.
void GameScene::LoadData() {
    home().sheet = homeSheet(selectType);
    away().sheet = awaySheet(selectType);
    BallSelect();
    GimikSelect();
}

void GameScene::BallSelect() {
    ball.kind = drawBallKind(leagueOf(selectType));
}

void GameScene::GimikSelect() {
    intruders.counts = drawIntruders(leagueOf(selectType));
}

} // namespace kickvolt
