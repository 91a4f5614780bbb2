/*
 * Pins the numbers that play and menus depend on: speed and delay formulas, skin tints and the
 * built-in tables. The formulas are mostly compared exactly, so even reordering their arithmetic
 * can fail a test.
 */
#include "foundation/GameData.h"
#include "foundation/Team.h"

#include <gtest/gtest.h>

namespace kickvolt {
namespace {

TEST(GameData, FormulasHoldToTheLastBit) {
    EXPECT_EQ(GameData::setBallSpeed(100, 100, 100), 7.1680002f);
    EXPECT_EQ(GameData::setBallSpeed(90, 70, 70), 6.9942861f);
    EXPECT_EQ(GameData::setBallSpeed(90, 14, 70), 4.1965714f);
    EXPECT_EQ(GameData::setMoveSpeed(140, 70, 70), 5.875f);
    EXPECT_FLOAT_EQ(GameData::setMoveSpeed(0, 40, 40), 0.1f);
    EXPECT_EQ(GameData::DelayDown(10, 70, 70), 200);
    // A fifth of the full stat, 14 of 70, makes the delay five times as long.
    EXPECT_EQ(GameData::DelayDown(10, 14, 70), 1000);
    EXPECT_EQ(GameData::DelayDown2(10, 160, 160), 10);
    EXPECT_EQ(GameData::DelayDown2(10, 32, 160), 50);
}

TEST(GameData, SkinTintsRiseWithTheNumberAndNeverWrap) {
    EXPECT_EQ(skinTint(10), (Color{96, 49, 10}));
    EXPECT_EQ(skinTint(90), (Color{243, 155, 90}));
    EXPECT_EQ(skinTint(190), (Color{255, 230, 190}));
    // One more than a byte holds, so the tint has to be limited or it would wrap to 0.
    EXPECT_EQ(GameData::setR(222), 256);
    EXPECT_EQ(skinTint(255), White);
}

TEST(GameData, TablesKeepWhatTheScreensRelyOn) {
    for (int team = 0; team < TeamCount; ++team) {
        const TeamData& row = g_TeamData[team];
        EXPECT_EQ(row.tier, team / TeamsPerTier + 1);
        EXPECT_EQ(row.powShare + row.speedShare + row.staminaShare, 100) << team;
        // Totals never fall from one team to the next; the first is compared with itself.
        EXPECT_GE(row.statTotal, g_TeamData[std::max(team - 1, 0)].statTotal) << team;
        // A price reaches 1000 exactly when it is in gold and not free.
        EXPECT_EQ(row.price >= 1000, isPricedInGold(team) && row.price > 0) << team;
    }
    for (const FormationTypeData& row : g_FormationTypeData) {
        // One squad place belongs to none of the three lines.
        EXPECT_EQ(row.forwards + row.midfielders + row.defenders, SquadSize - 1) << row.formationName;
    }
    EXPECT_EQ(builtInStats(0), (TeamStats{115, 77, 57}));
    EXPECT_EQ(builtInStats(62), (TeamStats{97, 190, 72}));
    EXPECT_EQ(monthLabel(MonthCount), "Dec.");
}

} // namespace
} // namespace kickvolt
