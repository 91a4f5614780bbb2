/*
 * Covers the exchange of teams between two players, where each side travels as two 19-digit
 * numbers: one for wins, stripes, stats and skin, one for the kit's colours. The numbers pass
 * through a double, which near 10^18 holds only multiples of 128, so the last digits arrive
 * changed. The tests pin down the packing, the order of submission, the repair on arrival and the
 * refusal of impossible opponents.
 */
#include "foundation/Callbacks.h"
#include "foundation/PVPManager.h"
#include "support/TestGame.h"

#include <cmath>

namespace kickvolt {
namespace {

// Reads as a leading 1, then 0003 wins, stripe flags 1 and 0, stats 120, 110 and 100, and skin
// 050. The leading 1 keeps the zeros after it from being lost.
constexpr double SoundTeam = 1'000'310'120'110'100'050.0;
constexpr double SoundKit = 1'255'000'000'255'255'255.0;

class ExchangeTest : public GameTest {
protected:
    ExchangeTest() { activityAnswers = false; }

    // Puts the exchange back to waiting, so offers can follow one another. The last argument has a
    // bit above the low 32, and only the 5 may survive as the rank.
    ExchangeState offer(double team, double kit, std::string name = "Peer") {
        exchange.state = StateEnemyWait;
        callbacks::PVPEnemyInfoSend(team, kit, std::move(name), (1LL << 32) + 5);
        wait(1);
        exchange.CheckState();
        return exchange.state;
    }

    PVPManager& exchange = PVPManager::getInstance();
    const s_PVPData& enemy = exchange.enemyData;
};

TEST_F(ExchangeTest, SubmitsTheKitThenTheTeamAndAsksForAnOpponentOnce) {
    store().replaceAll({{"PVPWin", 3},
                        {"PVPStripe1", 1},
                        {"PVPPOW", 120},
                        {"PVPSPEED", 110},
                        {"PVPSTEMINA", 100},
                        {"PVPSkinColor_B0", 50.9f},
                        {"PVPColor10", 1.f},
                        {"PVPColor21", 0.5f}});
    exchange.SaveMyData();
    EXPECT_EQ(exchange.myData.data, 1'000'310'120'110'100'050);
    // Colour parts are scaled by 255 and cut: 1 gives 255 and 0.5 gives 127.
    EXPECT_EQ(exchange.myData.data2, 1'255'000'000'000'127'000);

    callbacks::PVPMyInfoSend("Me", 7);
    wait(1);
    for (int frame = 0; frame < 5; ++frame) exchange.CheckState();
    EXPECT_EQ(exchange.state, StateEnemyWait);
    // Support queries may come any number of times; only the order of the real requests counts.
    std::erase(activityCalls, "isGPGSupported");
    EXPECT_THAT(activityCalls,
                testing::ElementsAre("openLeaderboard(3)", "submitPVPData(1255000000000126976)", "openLeaderboard(1)",
                                     "submitPVPData(1000310120110100096)", "openLeaderboard(1)", "loadPVPData"));
}

TEST_F(ExchangeTest, RepairsWhatTheTripThroughADoubleBreaks) {
    // These arrive as ...099'968 and ...255'296.
    ASSERT_EQ(offer(1'001'201'100'100'100'010.0, SoundKit), StateEnemyReady);
    EXPECT_EQ(enemy.win, 12);
    // Arriving as ...099'968, stamina would read 99 and skin 968. The repair restores 100 and
    // holds skin to its darkest value.
    EXPECT_EQ(enemy.stats(), (TeamStats{100, 100, 100}));
    EXPECT_EQ(enemy.skin, DarkestSkin);
    EXPECT_EQ(enemy.kit(), (Kit{{255, 0, 0}, White, false, true}));
    EXPECT_EQ(enemy.rank, 5);

    ASSERT_EQ(offer(SoundTeam, 1e18), StateEnemyReady);
    EXPECT_EQ(enemy.kit(), (Kit{Black, Black, true, false}));
}

TEST_F(ExchangeTest, GoesOnWaitingWhenTheOpponentCannotBePlayed) {
    for (const double number : {0.0, -SoundTeam, 9.99e17, 2e18, 1e300, double{NAN}, double{INFINITY}}) {
        EXPECT_EQ(offer(number, SoundKit), StateEnemyWait) << number;
        EXPECT_EQ(offer(SoundTeam, number), StateEnemyWait) << number;
    }
    // Each has one bad field: a first stripe of 2, a second stripe of 2, then a power, speed or
    // stamina of 0.
    for (const double team : {1'000'320'120'110'100'050.0, 1'000'302'120'110'100'050.0, 1'000'310'000'110'100'050.0,
                              1'000'310'120'000'100'050.0, 1'000'310'120'110'000'050.0}) {
        EXPECT_EQ(offer(team, SoundKit), StateEnemyWait) << team;
    }
    EXPECT_EQ(enemy.name, "");
    EXPECT_EQ(offer(SoundTeam, SoundKit), StateEnemyReady);
}

TEST_F(ExchangeTest, APeersNameBecomesOneShortLine) {
    offer(SoundTeam, SoundKit, "%s%n\n\xff가나다라마바사아자차카타파하가나다라" + std::string(10'000, 'x'));
    // The break becomes a space, the bad byte one replacement character, and the text is cut to 24
    // characters.
    EXPECT_EQ(enemy.name, "%s%n \uFFFD가나다라마바사아자차카타파하가나다라");
}

TEST(PackedTeam, AValueTooLargeForItsDigitsSparesItsNeighbours) {
    s_PVPData team;
    team.win = ranges::Plenty;
    team.setStats({1000, 5, 1234});
    team.pack();
    // Wins stop at 9999 and stats at 999, while 5 is padded to 005, so no field spills into the
    // next.
    EXPECT_EQ(team.data, 1'999'900'999'005'999'000);
}

} // namespace
} // namespace kickvolt
