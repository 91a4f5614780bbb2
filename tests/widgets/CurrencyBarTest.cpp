/*
 * Opens five screens on one set of stored records and checks which texts the currency bar shows on
 * each.
 */
#include "campaign/Draw.h"
#include "foundation/Keys.h"
#include "support/TestGame.h"

namespace kickvolt {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using TopBar = GameTest;

// Month 4 reads "May", so months count from zero. The two win counts differ, 3 in the campaign and
// 7 against players, so a bar that takes the wrong one is noticed.
TEST_F(TopBar, TheCampaignsNamesTheMonthAndCountsItsMatchesAndTheFrontEndsCountsWinsOverPlayers) {
    keys::isContinue.set(true);
    keys::Date.set(4);
    keys::Win.set(3);
    keys::Lose.set(5);
    keys::PVPWin.set(7);
    keys::Gold.set(1234);
    keys::Vexel.set(56);
    keys::SelectType.set(SelectCampaign);
    keys::selectLeague.set(1);
    keys::isLeague.set(true);
    setEnemy(1);

    const std::vector<std::string> frontEnd{"Win: 7", "Lose: 5", "1234", "56"};
    const std::vector<std::string> campaign{"May", "Win: 3", "Lose: 5", "1234", "56"};
    for (const auto& [screen, bar] : {std::pair{"TitleScene", frontEnd},
                                      {"SelectScene", frontEnd},
                                      {"ManagerScene", campaign},
                                      {"LeagueScene", campaign},
                                      {"MatchScene", campaign}}) {
        run(format("open %s", screen));
        ASSERT_EQ(sceneName(), screen);
        EXPECT_THAT(texts(), IsSupersetOf(bar)) << screen;
        // The check above would also accept a bar with both counts, so the other bar's count must
        // be absent.
        EXPECT_THAT(texts(), Not(Contains(bar == campaign ? "Win: 7" : "Win: 3"))) << screen;
    }
}

} // namespace
} // namespace kickvolt
