/*
 * Answers the exchange's two requests with built-in teams, using the stat total of the team
 * recorded last, or 0 if there is none, both for the player's rank and to choose a rival of
 * similar strength.
 */
#include "desktop/LocalRivals.h"

#include "desktop/LocalRecords.h"
#include "engine/Random.h"
#include "foundation/Callbacks.h"
#include "foundation/GameData.h"

#include <algorithm>
#include <cstdlib>

namespace kickvolt {

namespace {

constexpr int Candidates = 12;

int ownStrength() {
    const std::optional<s_PVPData> team = recordedTeam();
    return team ? team->stats().total() : 0;
}

int drawTeamNear(int strength) {
    std::vector<int> teams;
    for (int team = 0; team < TeamCount; ++team) {
        // The player's own club would come in the same kit.
        if (team != keys::PVPIndex.get()) teams.push_back(team);
    }
    // Nearest first: for a strength of 300, a team of 290 comes before one of 315. The draw then
    // takes one of the first twelve, so at least twelve teams must be left without the player's
    // own.
    std::ranges::stable_sort(teams, {}, [&](int team) { return std::abs(g_TeamData[team].statTotal - strength); });
    return teams[randomInt(0, Candidates - 1)];
}

} // namespace

s_PVPData builtInRival(int team) {
    s_PVPData rival;
    rival.name = builtInName(team).nickname;
    rival.rank = rankOf(g_TeamData[team].statTotal);
    rival.skin = static_cast<int>(g_ColorData[team].skinB);
    rival.setStats(builtInStats(team));
    rival.setKit(builtInKit(team));
    // Packed last, once the skin, stats and kit are all set.
    rival.pack();
    return rival;
}

void sendOwnStanding() {
    callbacks::PVPMyInfoSend(registeredName().nickname, rankOf(ownStrength()));
}

void sendRival() {
    const s_PVPData rival = builtInRival(drawTeamNear(ownStrength()));
    callbacks::PVPEnemyInfoSend(static_cast<double>(rival.data), static_cast<double>(rival.data2), rival.name,
                                rival.rank);
}

} // namespace kickvolt
