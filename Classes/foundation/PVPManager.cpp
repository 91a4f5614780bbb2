#include "foundation/PVPManager.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "foundation/GameSharing.h"

namespace kickvolt {

namespace {

/// One line, cut between characters.
std::string displayName(std::string_view name) {
    constexpr std::size_t LongestCharacter = 4;
    std::string kept;
    int characters = 0;
    for (const char byte : name.substr(0, PVPManager::LongestName * LongestCharacter)) {
        const auto code = static_cast<unsigned char>(byte);
        const bool continuesCharacter = (code & 0xC0) == 0x80;
        if (!continuesCharacter && ++characters > PVPManager::LongestName) break;
        kept += code < ' ' ? ' ' : byte;
    }
    return kept;
}

void logColor(std::string_view pattern, Color color) {
    logDebug(pattern, int{color.r}, int{color.g}, int{color.b});
}

} // namespace

PVPManager& PVPManager::getInstance() {
    return services().get<PVPManager>();
}

void PVPManager::releaseInstance() {
    services().release<PVPManager>();
}

void PVPManager::SaveMyData() {
    enemyData.data = enemyData.data2 = 0;
    state = StateIdle;

    myData.win = keys::PVPWin.get();
    myData.setStats({keys::PVPPOW.get(), keys::PVPSPEED.get(), keys::PVPSTEMINA.get()});
    myData.skin = static_cast<int>(keys::PVPSkinColor_B(0).get());
    myData.setKit(registeredKit());
    myData.pack();
    logDebug("MYPVPDATA : %lld", myData.data);
    logDebug("MY_UNIFORM_DATA : %lld", myData.data2);

    GameSharing::SubmitPVPData(static_cast<double>(myData.data2), PVPKitBoard);
    GameSharing::SubmitPVPData(static_cast<double>(myData.data), PVPTeamBoard);
}

void PVPManager::CheckState() {
    switch (state) {
    case StateMyInfo: state = StateMyInfoDone; break;
    case StateMyInfoDone:
        state = StateEnemyWait;
        GameSharing::LoadPVPData(PVPTeamBoard);
        break;
    case StateEnemyInfo:
        logDebug("Enemy Rank : %d", enemyData.rank);
        logDebug("Enemy data : %lld", enemyData.data);
        logDebug("Enemy data2 : %lld", enemyData.data2);
        LoadEnemyData();
        state = StateEnemyReady;
        break;
    default: break;
    }
}

void PVPManager::LoadEnemyData() {
    enemyData.unpack();
    logColor("Enemy Shirt : %d %d %d", enemyData.shirtColor);
    logColor("Enemy Pants : %d %d %d", enemyData.pantsColor);

    enemyData.formation = randomInt(0, FormationCount - 1);
    for (int member = 0; member < ShownMembers; ++member) {
        const Hair hair = randomHair();
        enemyData.hairType[member] = hair.type;
        enemyData.hairColor[member] = hair.color;
    }
}

void PVPManager::receiveMyInfo(std::string_view name, int rank) {
    myData.name = displayName(name);
    myData.rank = rank;
    state = StateMyInfo;
}

void PVPManager::receiveEnemy(double teamScore, double kitScore, std::string_view name, int rank) {
    s_PVPData offered;
    offered.data = packedNumberOf(teamScore).value_or(0);
    offered.data2 = packedNumberOf(kitScore).value_or(0);
    if (!offered.unpack()) {
        logDebug("Refused an opponent: %f, %f", teamScore, kitScore);
        return;
    }
    enemyData.name = displayName(name);
    enemyData.rank = rank;
    enemyData.data = offered.data;
    enemyData.data2 = offered.data2;
    state = StateEnemyInfo;
}

} // namespace kickvolt
