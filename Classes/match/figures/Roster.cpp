#include "figures/Roster.h"

#include "foundation/DataManager.h"
#include "foundation/GameData.h"
#include "foundation/PVPManager.h"

namespace kickvolt {
namespace {

/// What a campaign opponent gains, by the matches already won in the league.
constexpr int RoundBonus[StageCount] = {0, 5, 10, 20, 30, 50};

/// A count of wins that no league has gains nothing, rather than the bonus of the nearest count.
int roundBonus() {
    return keys::Victory.isInRange() ? RoundBonus[keys::Victory.get()] : 0;
}

BaseStats fromStats(const TeamStats& stats) {
    return {static_cast<float>(stats.pow), static_cast<float>(stats.speed), static_cast<float>(stats.stamina)};
}

/// Unlike the numbers that the menus show, these are not rounded.
BaseStats fromTable(int team, int bonus = 0) {
    const TeamData& row = g_TeamData[team];
    const auto part = [total = row.statTotal + bonus](float share) { return share / 100 * total; };
    return {part(row.powShare), part(row.speedShare), part(row.staminaShare)};
}

} // namespace

BaseStats baseStatsOf(PlayerTeam team) {
    if (team == TeamNeutral) return {};
    const bool home = team == TeamHome;
    const PVPManager& records = PVPManager::getInstance();
    switch (keys::SelectType.get()) {
    case SelectCampaign: return home ? fromStats(campaignStats()) : fromTable(keys::EnemyType.get(), roundBonus());
    case SelectPVP: return fromStats((home ? records.myData : records.enemyData).stats());
    case Select1PVs2P:
    case Select1PVsCPU: return fromTable((home ? keys::Type1p : keys::Type2p).get());
    // Nothing stored is known to stand for such a side, so it keeps the base stats of a neutral figure.
    case SelectUnknown: break;
    }
    return {};
}

Color homeSkinOf(int index) {
    return skinTint(keys::SelectType.get() == SelectPVP ? DataManager::getPVPSkinB(index)
                                                        : DataManager::getSkinB(index));
}

Hair hairOf(PlayerTeam team, int index) {
    const MatchMode mode = keys::SelectType.get();
    if (team == TeamHome && mode == SelectCampaign) return DataManager::getHair(index);
    if (team == TeamHome && mode == SelectPVP) return DataManager::getPVPHair(index);
    if (index >= ShownMembers) return randomHair();

    if (mode == SelectCampaign) return readHair(keys::Hair2, index + 1);
    if (mode == SelectPVP) return PVPManager::getInstance().enemyData.look(index).hair;
    return DataManager::getExHair(team == TeamHome ? 1 : 2, index);
}

std::optional<std::string> boastOf(PlayerTeam team, int index) {
    if (team != TeamHome) return std::nullopt;
    if (index == 2) return "This is our power!";
    if (index != 1) return std::nullopt;

    const int next = keys::selectLeague.get() + 1;
    return next == LeagueCount ? "We are Victory!" : format("Next is %s", g_WinData[next].leagueName.english);
}

} // namespace kickvolt
