// From the launch to a finished match, by taps alone.

#include "FrontEndTest.h"

#include "desktop/Folders.h"
#include "foundation/PVPManager.h"
#include "match/GameScene.h"

namespace kickvolt {
namespace {

// Plays whole sessions by script and checks which screen, purse and texts they end on. Each test
// builds or inherits a TestGame, launches it or opens a scene, and then drives it with taps. Three
// of them hand over to playOut, which takes a game from the screen before the match back to the
// title. The outcome is read from the keys and DataManager as well as from the screen, so a step
// can also prepare a state by setting keys directly.
constexpr auto ToTheTitle = "wait 310 \n tap 100 100 \n wait 60";

/// Plays the match to its result panel and leaves it. Gives whether the home side won. A side that starts
/// many goals ahead settles the result.
bool playOut(TestGame& game, int homeHeadStart = 0, int awayHeadStart = 0) {
    game.run("click ui/b_next.png");
    auto& match = game.scene<GameScene>();
    // The match scene must be open before its scores can be set, and autoplay must come after, so
    // that goals scored in play add to the head start.
    match.home().score = homeHeadStart;
    match.away().score = awayHeadStart;
    const std::string result = game.run("autoplay");
    const auto goalsOf = [&](const std::string& side) {
        // Skips the side's name, its two quotes and the colon. For "home":3 the key starts at 0
        // and the number at 4 + 3 = 7, where stoi reads up to the first character that is no
        // digit.
        return std::stoi(result.substr(result.find('"' + side + "\":") + side.size() + 3));
    };
    game.run("wait 120 \n click ui/ib_ok.png");
    EXPECT_EQ(game.sceneName(), "TitleScene");
    // A draw gives false, like a defeat.
    return goalsOf("home") > goalsOf("away");
}

TEST(Journey, ANewPlayerWinsAnExhibitionAndFindsThePrizeAfterARestart) {
    const TemporaryFolder saves;
    {
        // The inner block ends this game before the second one starts on the same folder, so
        // whatever the second shows must come from the saved data.
        TestGame first({.dataFolder = saves.path()});
        first.game.launch();
        first.run(ToTheTitle);
        first.run("click free/fb_exhibition.png \n click ui/b_options.png \n back");
        first.run("click free/fb_team.png \n click free/fb_teamselect1_1.png 1");
        // Ends at the first win, because only that makes the gold differ from 0. Twenty matches
        // without a win also end it, and the search for "300" below then fails.
        for (int tries = 0; tries < 20 && DataManager::getGold() == 0; ++tries) {
            first.run("click free/fb_exhibition.png \n click ui/b_1vc.png \n click free/fb_teamselect1_1.png 0");
            const bool won = playOut(first);
            ASSERT_EQ(DataManager::getGold(), won ? 300 : 0);
        }
        // Turns the music off as the last act before the restart; the second game must then reach
        // the title in silence.
        first.run("click ui/b_options.png \n click ui/b_bgm_on.png");
    }
    TestGame second({.dataFolder = saves.path()});
    second.game.launch();
    second.run(ToTheTitle);
    EXPECT_THAT(second.texts(), testing::IsSupersetOf({"300", "Dandys"}));
    EXPECT_EQ(second.music, "");
}

TEST(Journey, TheCloudBringsBackWhatWasSaved) {
    const TemporaryFolder saves;
    TestGame player({.dataFolder = saves.path()});
    player.run("set bool isStart true \n set bool isTitleTuto true \n set int Gold 120 \n open TitleScene");
    // Gold changes to 7 only after the copy is made, so finding 120 later proves that the load
    // replaced it.
    player.run("click ui/b_options.png \n click ui/b_save.png \n answer Save \n answer OK \n set int Gold 7");
    // The button's picture shows that music is off, as it was in the copy. The tap turns it on,
    // which gives the load a second value to undo.
    player.run("click ui/b_bgm_off.png");
    player.run("click ui/b_load.png \n answer Load \n wait 31");
    EXPECT_EQ(player.sceneName(), "LogoScene");
    EXPECT_EQ(DataManager::getGold(), 120);
    player.run(ToTheTitle);
    EXPECT_EQ(player.music, "") << "it was off when the copy was made";
}

TEST_F(FrontEndTest, AMatchAgainstAnotherPlayerCountsOneWinOrOneLoss) {
    constexpr int Settled = 20;
    const struct {
        int homeHeadStart, awayHeadStart;
        const char *wins, *losses;
    } matches[]{{0, Settled, "Win: 0", "Lose: 1"}, {Settled, 0, "Win: 1", "Lose: 1"}};
    for (const auto& [homeHeadStart, awayHeadStart, wins, losses] : matches) {
        run("open TitleScene \n click free/fb_exhibition.png \n click ui/b_pvp.png");
        run("wait 120 \n click ui/b_arrow.png");
        EXPECT_THAT(texts(), testing::Contains(format("POW %d", PVPManager::getInstance().enemyData.pow)));
        // One step back ends on the highest formation, so the choice wraps round at its lower end.
        EXPECT_EQ(PVPManager::getInstance().myData.formation, FormationCount - 1);

        EXPECT_EQ(playOut(*this, homeHeadStart, awayHeadStart), homeHeadStart > 0);
        EXPECT_THAT(texts(), testing::IsSupersetOf({wins, losses}));
    }
}

TEST(Journey, TwoPlayersStartOnTheFormationScreenWithTwoFreeTeams) {
    TestGame players({.mode = LaunchMode::TwoPlayers});
    players.game.launch();
    EXPECT_NE(keys::Type1p.get(), keys::Type2p.get());
    // Each side's next formation, from the left.
    for (const auto& [column, formation] : {std::pair{0, keys::Formation1p}, {1, keys::Formation2p}}) {
        const int before = formation.get();
        players.run(format("click ui/b_arrow2.png %d", column));
        // The remainder covers a side that starts on the last formation, whose next one is 0.
        EXPECT_EQ(formation.get(), (before + 1) % FormationCount) << column;
    }
    playOut(players);
}

TEST(Journey, TheCampaignModeOpensWhereTheCampaignStands) {
    TestGame player({.mode = LaunchMode::Campaign});
    player.game.launch();
    EXPECT_EQ(player.sceneName(), "OpeningScene");
    player.run("open SelectScene \n click free/fb_teamselect1_1.png 0");
    EXPECT_EQ(player.sceneName(), "ManagerScene");

    // The same tap gives another result this time, because the visit above has already started the
    // campaign.
    player.run("open SelectScene \n click free/fb_teamselect1_1.png 0");
    EXPECT_EQ(player.sceneName(), "TitleScene") << "only the first team leads to the hub";

    // Launches again with the campaign chosen above still running, so only the event decides
    // between the two screens.
    for (const auto& [event, screen] : {std::pair{EventRestart, "ManagerScene"}, {EventEnding, "TitleScene"}}) {
        keys::EventType.set(event);
        player.game.launch();
        EXPECT_EQ(player.sceneName(), screen);
    }

    // Without a campaign, but with a registered team, the player may leave team selection unchosen, for the title.
    keys::isContinue.set(false);
    // This event led to ManagerScene in the loop above, so reaching OpeningScene now is due to
    // isContinue alone.
    keys::EventType.set(EventRestart);
    keys::PVPCheck.set(true);
    player.game.launch();
    ASSERT_EQ(player.sceneName(), "OpeningScene");
    player.run("open SelectScene \n back");
    EXPECT_EQ(player.sceneName(), "TitleScene");
}

} // namespace
} // namespace kickvolt
