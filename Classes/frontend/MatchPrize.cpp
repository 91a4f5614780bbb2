/*
 * Places a match in the knockout and works out what winning it pays, from the league's row in
 * g_WinData.
 */
#include "frontend/MatchPrize.h"

#include "engine/Random.h"
#include "foundation/GameData.h"

#include <cmath>

namespace kickvolt {

namespace {
constexpr int FinalStage = StageCount - 1;
}

int knockoutStage(int league, int wins) {
    if (league == SingleMatchLeague) return FinalStage;
    const int winsNeeded = g_WinData[league].winsNeeded;
    // A league that needs 3 wins starts at StageCount - 3. With 2 wins it reaches StageCount - 1,
    // which is the final.
    return wins < winsNeeded ? StageCount - winsNeeded + wins : 0;
}

int stagePrize(int league, int stage, int opponentTier) {
    constexpr double FinalsShare = 0.3;
    constexpr double GrowthPerStage = 4;
    constexpr int GoldPerTier = 50;
    const double share = g_WinData[league].prize * FinalsShare / std::pow(GrowthPerStage, FinalStage - stage);
    return static_cast<int>(share + opponentTier * GoldPerTier);
}

int drawExhibitionPrize(MatchMode mode) {
    constexpr int VexelPercent = 5;
    return mode == SelectPVP && randomChance(VexelPercent, 100) ? VexelPrize : g_WinData[SingleMatchLeague].prize;
}

} // namespace kickvolt
