/*
 * Trades the registered team for an opponent's in small steps. SaveMyData resets the exchange and
 * submits two packed numbers. After that, the receive methods store what arrives and set the
 * state, and CheckState moves on from there, asking for an opponent once our own details are in.
 * Both sides share `state`, so a step with nothing new to act on does nothing, and a caller can
 * poll freely.
 */
#include "foundation/PVPManager.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/Utf8.h"
#include "foundation/GameSharing.h"

#include <algorithm>

namespace kickvolt {

namespace {

/// One short line of well-formed text, whatever the bytes.
std::string displayName(std::string_view name) {
    // The cut is made on decoded characters, so it cannot split a multi-byte one. A name of 30
    // characters keeps its first 24.
    std::u32string characters = decodeUtf8(name).substr(0, PVPManager::LongestName);
    // Everything below U+0020, such as a line break or a tab, becomes a space, which keeps the
    // name on one line.
    for (char32_t& character : characters) character = std::max(character, U' ');
    return encodeUtf8(characters);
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
    // Clears the previous opponent's numbers before a new exchange.
    enemyData.data = enemyData.data2 = 0;
    state = StateIdle;

    myData.win = keys::PVPWin.get();
    myData.setStats({keys::PVPPOW.get(), keys::PVPSPEED.get(), keys::PVPSTEMINA.get()});
    // Only the skin of member 0 is sent, as a whole number.
    myData.skin = static_cast<int>(keys::PVPSkinColor_B(0).get());
    myData.setKit(registeredKit());
    // Every field that travels must be set before this, because the numbers logged and submitted
    // below are read after it.
    myData.pack();
    logDebug("MYPVPDATA : %lld", myData.data);
    logDebug("MY_UNIFORM_DATA : %lld", myData.data2);

    // A double holds every whole number exactly only up to 2^53, so a packed value has to stay
    // within that to arrive unchanged.
    GameSharing::SubmitPVPData(static_cast<double>(myData.data2), PVPKitBoard);
    GameSharing::SubmitPVPData(static_cast<double>(myData.data), PVPTeamBoard);
}

void PVPManager::CheckState() {
    switch (state) {
    case StateMyInfo: state = StateMyInfoDone; break;
    case StateMyInfoDone:
        // Set before the request, so that an answer arriving during the call is not overwritten by
        // the waiting state.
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

    // Both ends of the range can be drawn, hence the - 1: the result is an index into the
    // formations.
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
    // Checked before anything is written, so a refused opponent leaves `enemyData` and `state` as
    // they were.
    const std::optional<s_PVPData> offered = teamOfScores(teamScore, kitScore);
    if (!offered) {
        logDebug("Refused an opponent: %f, %f", teamScore, kitScore);
        return;
    }
    enemyData.name = displayName(name);
    enemyData.rank = rank;
    enemyData.data = offered->data;
    enemyData.data2 = offered->data2;
    // Comes last, since this state tells CheckState that the numbers above can be unpacked.
    state = StateEnemyInfo;
}

} // namespace kickvolt
