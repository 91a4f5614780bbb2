#pragma once

#include "foundation/PVPData.h"

namespace kickvolt {

enum ExchangeState : int {
    StateIdle,       ///< Our numbers are submitted, or nothing has begun.
    StateMyInfo,     ///< Our name and rank have arrived.
    StateMyInfoDone, ///< The next step asks for an opponent.
    StateEnemyWait,
    StateEnemyInfo,  ///< The opponent's numbers have arrived.
    StateEnemyReady, ///< `enemyData` is complete.
};

/// Swaps the registered team for another player's, through the activity's boards.
/// Call `SaveMyData` once, then `CheckState` every frame until `StateEnemyReady`. There is no time limit.
class PVPManager {
public:
    static PVPManager& getInstance();
    static void releaseInstance();

    /// In characters.
    static constexpr int LongestName = 24;

    s_PVPData myData;
    s_PVPData enemyData;
    ExchangeState state = StateIdle;

    /// A new exchange needs nothing cleared but what `SaveMyData` clears.
    void DataInit() {}
    /// Starts an exchange: packs the registered team and submits it.
    void SaveMyData();
    /// Makes at most one step.
    void CheckState();
    /// Unpacks the opponent, and draws the formation and the hair, which do not travel.
    void LoadEnemyData();

    void receiveMyInfo(std::string_view name, int rank);
    /// An opponent who cannot be played is ignored, and the exchange goes on waiting.
    void receiveEnemy(double teamScore, double kitScore, std::string_view name, int rank);
};

} // namespace kickvolt
